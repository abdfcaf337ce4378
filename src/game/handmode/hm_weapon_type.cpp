/*
 * Maps an item of the hand mode to a weapon id by searching a fixed table of pairs, with one
 * fallback for items outside it.
 */
#include "game/handmode/hm_weapon_type.h"

#include <utility>

namespace zorvath {

WeaponType HandModeToPlacementWeaponId(HM_WeaponType type) {
  using Item = HM_WeaponType;
  // The pairs cannot be derived from the names: MACE goes to HOOK and DAGGER to SAWGUN.
  static constexpr std::pair<Item, WeaponType> COUNTERPARTS[] = {
      {Item::MINIGUN, MINIGUN},
      {Item::CROSSBOW, CROSSBOW},
      {Item::AXE, AXE},
      {Item::MACE, HOOK},
      {Item::DAGGER, SAWGUN},
      {Item::BOMB, GRANATOMET},
      {Item::SHOTGUN, SHOTGUN},
      {Item::ROCKET, ROCKET},
      {Item::FIRE_DRAGON, DRAGON_FIRE},
      {Item::ICE_DRAGON, DRAGON_FROST},
      {Item::BLACKHOLE, BLACKHOLE},
      {Item::SPIDER, M_SPIDER_WEB},
      {Item::BALLOON, BALOON},
      {Item::FREE_HAND, EMPTY_HAND},
      {Item::FISH, WATER_POOL},
      {Item::BARREL, BARREL},
      {Item::TESLA, LIGHTNING},
      {Item::GOBLIN, GOBLIN_CANNON},
      {Item::MONSTRO, MONSTRO},
      {Item::FAN, FAN},
      {Item::FORMATION, FORMATION},
      {Item::WATER_LEVEL, WATER_LEVEL},
  };
  for (const auto& [item, weapon] : COUNTERPARTS) {
    if (item == type) return weapon;
  }
  // STICKY_BOMB, ROPE and SPEAR, for example, have no pair and end up here.
  return MINE;
}

}  // namespace zorvath
