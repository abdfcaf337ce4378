#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class DeathRayLaser;
class PartSensor;

// A fixed cannon that grabs the first part to cross its line, and drives it along the beam for m_attackTime.
// A grab costs one charge; the hits while it holds cost nothing.
class DeathRay : public BaseWeapon {
 public:
  // The held dummy has gone through a teleport: the hold goes on along the beam that comes out of the exit.
  void StopDealDamage();

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void PhysicsStep() override;

 private:
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;

  void On(RagdollPart& part);
  void StartAttack();
  void UpdateAttack();
  void StopAttack();
  // Lets the grabbed part move only along this direction, and pushes it that way from now on.
  void DriveAlong(Vec2 direction);
  void KeepOnAxis() const;

  // The exit of the teleport that the beam points into, or null.
  GridElement* FindTeleport() const;
  Sequence CreateLaserTeleport();

  Ref<Animator> m_animator;
  Ref<PartSensor> m_sensor;
  Ref<DeathRayLaser> m_ray, m_teleportLaser;
  float m_attackTime = 2, m_impuls = 2;

  Ref<RagdollPart> m_attackBody;
  Ref<GridElement> m_teleportExit;
  Vec2 m_impulsVector{};
  float m_currentAttackTime = 0, m_timeToAttack = 0;
  bool m_attacking = false;
};

}  // namespace zorvath
