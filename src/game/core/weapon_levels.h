#pragma once

#include <array>
#include <span>

#include "game/grid/weapon_type.h"

namespace zorvath {

// How far each weapon is upgraded in the current mode: as stored in the lab and the dungeon, and fully elsewhere.
// Files count a weapon's upgrades, from 0; weapons go by its level, from 1.
class WeaponLevels {
 public:
  using Table = std::array<int, TOTAL_WEAPONS>;

  // 1 for a weapon that is not upgraded, and for an id outside the table.
  static int GetWeaponLevel(int weaponType);
  static int GetMaxWeaponLevel(int weaponType);
  // Kept within the weapon's levels. Weapons that already stand are told by PlacementGrid::UpdateWeaponslevel.
  static void SetWeaponLevel(int weaponType, int level);

  // Upgrades by weapon id, as files hold them.
  static const Table& GetWeaponLevels() { return m_weaponsLevels; }
  static void SetWeaponLevels(std::span<const int> upgrades);
  static void SetWeaponLevelsToMax();

 private:
  static inline Table m_weaponsLevels{};
};

}  // namespace zorvath
