#pragma once

#include "game/weapons/common/burst_gun.h"

namespace zorvath {

// The flamethrower. Its reach is short, and every part that it hits goes on burning.
class Firegun : public BurstGun {
 private:
  void OnShot(RagdollPart& part, float distance) override;
  void SetActiveIdleSound(bool on) override;
};

}  // namespace zorvath
