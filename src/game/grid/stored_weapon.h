#pragma once

#include "engine/core/math.h"
#include "game/grid/weapon_type.h"

namespace zorvath {

// All that it takes to put a weapon back where it stood.
struct StoredWeapon {
  int type = UNKNOWN_WEAPON;
  Vec2 pos{};
  float angle = 0;
  Vec2 scale{1, 1};
  int placement = PLACEMENT_NONE;
  // Weapons with a direction keep it here.
  float rotationSpeed = 1;
};

}  // namespace zorvath
