#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

class Sprite;
class WallSparks;

// The picture of a death ray: it grows along its object's +x up to the wall, and thins away when it is stopped.
// It is switched off while it shows nothing.
class DeathRayLaser : public Component {
 public:
  // Also while it is still thinning. A beam that goes on through a teleport does not burn the wall.
  void StartRay(bool burnsWall);
  // Reaches the wall at once.
  void Complete();
  void StopRay() { m_stopping = true; }
  // As if it had never fired.
  void Reset();
  // Where it will end.
  Vec2 Target() const;
  float length() const { return m_length; }

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  void Show();

  // Each is as long as the beam, and they lie under the object that thins.
  std::vector<Ref<Sprite>> m_layers;
  Ref<Object> m_body, m_tip;
  Ref<WallSparks> m_rayEnd;
  float m_length = 0, m_fullLength = 0, m_width = 1;
  bool m_burnsWall = true, m_stopping = false;
};

}  // namespace zorvath
