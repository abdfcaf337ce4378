#pragma once

#include <array>

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class Lighting;
class Particles;

// The dungeon's lightning machine: its rotor winds up, two jars light, and one bolt strikes the nearest part.
class mTesla : public BaseWeapon {
 public:
  float FollowAsFireWeapon(RagdollPart& part) override;

  void Declare(Fields& fields) override;
  void PhysicsStep() override;
  void Update() override;

 private:
  void OnShot(RagdollPart& part, float distance) override;
  void ResetForBuildingMode() override;
  void ShowCharge(float share);
  void Discharge();

  // Degrees a second. The rotor takes a second to reach it, and another to stop.
  float m_maxRotorSpeed = 20;
  Ref<Lighting> m_lighting;
  Ref<Animator> m_animator;
  Ref<Object> m_rotor;
  std::array<Ref<Object>, 2> m_lights;
  Ref<Particles> m_sparksFx, m_shotFx;

  float m_currRotorSpeed = 0;
  // It holds still while its bolt strikes, and the rotor runs down after each.
  bool m_fixed = false, m_inSlow = false;
};

}  // namespace zorvath
