#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class Particles;

// A heavy blast that its animation times: it picks its part as it braces, and hits at the event `DealDamage`.
class Shotgun : public BaseWeapon {
 public:
  void Declare(Fields& fields) override;

 private:
  void Attack(RagdollPart& part, float distance) override;
  void ResetForBuildingMode() override;
  void DealDamage();

  Ref<Animator> m_animator;
  Ref<Particles> m_shoot;
  Ref<RagdollPart> m_partToDamage;
};

}  // namespace zorvath
