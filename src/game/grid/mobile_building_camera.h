#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Camera;
class Sprite;

// A finger hides the weapon that it drags, so on a touch screen this shows it enlarged on the other side of the room.
class MobileBuildingCamera : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override;

  // Comes on by itself while the weapon is in the room.
  void UpdatePos(const Rect& weapon);
  void Off() { SetShown(false); }

 private:
  void SetShown(bool shown);

  Ref<Camera> m_cam;
  Ref<Sprite> m_plane;
  // The margin round the weapon, and how far from the middle of the room the picture stands.
  float m_offset = 0.4f, m_planeX = 5.7f;
};

}  // namespace zorvath
