#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Animator;
class Particles;

// A jet of light from an upgraded black hole. It turns slowly, and strikes sparks from the wall that it ends on.
class BlackholeRay : public Component {
 public:
  void SetOn(bool on);
  // Turns it back to where it pointed when it was made. The hole does not ask for it: its rays go on turning.
  void ResetForPlayMode() { object().SetLocalAngle(m_baseRotation); }

  void Declare(Fields& fields) override;
  void OnCreate() override { m_baseRotation = object().LocalAngle(); }
  void Update() override;

 private:
  void SetupVertices();

  // Degrees a second.
  float m_speed = 5;
  Ref<Animator> m_anim;
  // A unit long, and stretched to the wall.
  Ref<Object> m_ray;
  // They fly along its +x.
  Ref<Particles> m_sparks;

  float m_baseRotation = 0;
  bool m_on = false;
};

}  // namespace zorvath
