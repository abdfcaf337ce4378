#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class Particles;

// The lab's ray gun: it charges while it aims, and then hits at once. The simplest of the wall guns, and their model.
class Gun : public BaseWeapon {
 public:
  void Declare(Fields& fields) override;
  void Update() override;
  void AttackEnded() override;

 private:
  void OnShot(RagdollPart& part, float distance) override;
  void ResetForBuildingMode() override;
  void ShowRay(float distance);

  Ref<Animator> m_animator, m_heartHolderAnimator;
  Ref<Object> m_ray;
  Ref<Particles> m_shotEffect, m_shotHit;
};

}  // namespace zorvath
