#pragma once

#include "game/weapons/common/launcher.h"

namespace zorvath {

// Shoots bolts that stay stuck in whatever they strike. It hurts only when one arrives.
class Crossbow : public Launcher {
 public:
  // One of its bolts has struck this part.
  void DeadDamage(RagdollPart& part);

 private:
  void Attack(RagdollPart& part, float distance) override;
  void ResetForBuildingMode() override;
};

}  // namespace zorvath
