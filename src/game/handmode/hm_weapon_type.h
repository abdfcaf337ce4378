#pragma once

#include "game/grid/weapon_type.h"

namespace zorvath {

// Names a thing of the hand mode. The progress file stores the unlocked ones: never renumber.
enum class HM_WeaponType : int {
  MINIGUN,
  CROSSBOW,
  AXE,
  MACE,
  DAGGER,
  BOMB,
  SHOTGUN,
  STICKY_BOMB,
  ROCKET,
  FIRE_DRAGON,
  ICE_DRAGON,
  BLACKHOLE,
  SPIDER,
  BALLOON,
  FREE_HAND,
  ROPE,
  WATER,
  FISH,
  BARREL,
  SPEAR,
  TESLA,
  GOBLIN,
  NONE,
  MONSTRO,
  FAN,
  LAST_ID,  // the picker's weapons end here

  // Only unlocked, never held.
  FORMATION,
  WATER_LEVEL,
  BOX_1,
  BOX_2,
  BOX_3,
  BOX_4,

  BOLT,
  GOBLIN_BULLET,
};

constexpr bool IsTargetBox(HM_WeaponType type) { return type >= HM_WeaponType::BOX_1 && type <= HM_WeaponType::BOX_4; }

// The weapon id that an item is named after and deals its damage as. One without a counterpart counts as the mine.
WeaponType HandModeToPlacementWeaponId(HM_WeaponType type);

}  // namespace zorvath
