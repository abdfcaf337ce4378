#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

// A single spinning axe that cuts at every touch, without a pause, and is gone when it is spent. The shop has none.
class Axe : public BaseWeapon {
 public:
  void Declare(Fields& fields) override;
  void Start() override;
  void OnContactBegin(const Contact& contact) override;

 private:
  void Attack(RagdollPart& part, float distance) override;

  float m_angularVelocity = 0;
};

}  // namespace zorvath
