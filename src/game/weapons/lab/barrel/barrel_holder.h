#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Barrel;

// The rail barrel's launcher. It keeps the direction, in m_rotationSpeed, and deals the blasts of its rocket; each
// costs one unit of ammunition. The hand mode's has no ammunition, and goes with its rocket.
class BarrelHolder : public BaseWeapon {
 public:
  // Quarter turns, counter-clockwise.
  static constexpr int DIRECTION_RIGHT = 0, DIRECTION_UP = 1, DIRECTION_LEFT = 2, DIRECTION_DOWN = 3;

  int direction() const;
  Barrel& rocket() const { return *m_rocket; }
  // The blast. The part that rode the rocket, if any, is hit once more.
  void Boom(RagdollPart* rider);
  // Pushes every live part away from the rocket's nose, and makes this one bleed.
  void SetImpulse(RagdollPart& part);

  void Declare(Fields& fields) override;
  void OnCreate() override { ShowDirection(); }
  // A quarter turn counter-clockwise; the grid turns it so.
  void ChangeDirrection();
  void ChangeDirection() override { ChangeDirrection(); }

 private:
  void ResetForBuildingMode() override;
  void ShowDirection();
  Vec2 NosePos() const;

  Ref<Barrel> m_rocket;
  Ref<Object> m_base, m_sign;
  float m_distributedImpulse = 0;
};

}  // namespace zorvath
