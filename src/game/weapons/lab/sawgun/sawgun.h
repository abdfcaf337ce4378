#pragma once

#include "game/weapons/common/launcher.h"

namespace zorvath {

// The shuriken launcher. It picks its part, spins a star up, and lets it go at its animation's event `CreateSuriken`.
class Sawgun : public Launcher {
 public:
  // One of its stars has cut this part, in flight or stuck in a wall.
  void DealDamage(RagdollPart& part, bool onWall);

  void Declare(Fields& fields) override;

 private:
  void Attack(RagdollPart& part, float distance) override;
  void CreateSuriken();

  Ref<RagdollPart> m_ragdollToAttack;
};

}  // namespace zorvath
