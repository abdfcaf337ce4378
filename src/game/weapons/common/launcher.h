#pragma once

#include <vector>

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;

// A gun whose shots really fly. It owns what it has launched, and clears that away when the play is over.
class Launcher : public BaseWeapon {
 public:
  // A projectile has reached a live part: the gun's hit lands, and its reload starts over.
  void HitWithProjectile(RagdollPart& part);
  // Some of them may be gone. Oldest first.
  const std::vector<Ref<Object>>& bullets() const { return m_arrBullets; }

  void Declare(Fields& fields) override;

 protected:
  // Makes a projectile at the muzzle, upright, and pushes it along the unit vector for one step.
  Object& CreateBullet(Vec2 direction);
  Vec2 DirectionFromMuzzle(const RagdollPart& part) const;
  void DestroyBullets();
  // Animations and projectiles may outlast the play; what they report then is ignored.
  bool IsInPlay() const { return GetState() != S_IDLE_BUILDING_MODE && GetState() != S_FATALITY_WAIT; }

  void ResetForBuildingMode() override;

  Ref<Animator> m_anim;

 private:
  Template m_bullet;
  Ref<Object> m_shotPos;
  float m_shotForce = 1600;
  std::vector<Ref<Object>> m_arrBullets;
};

}  // namespace zorvath
