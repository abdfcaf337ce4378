/*
 * Stores the number of upgrades for each weapon id and converts to and from levels, which are one
 * higher. Both setters that take values clamp them, so the table stays within each weapon's
 * maximum.
 */
#include "game/core/weapon_levels.h"

#include <algorithm>

namespace zorvath {
namespace {

constexpr std::array TWICE_UPGRADED{MINE, SPRING, AXE, M_SPRING, M_MINE};

bool IsWeaponId(int id) { return id >= 0 && id < TOTAL_WEAPONS; }
int MaxUpgrades(int id) { return std::ranges::find(TWICE_UPGRADED, id) != TWICE_UPGRADED.end() ? 2 : 1; }

}  // namespace

int WeaponLevels::GetWeaponLevel(int weaponType) {
  return IsWeaponId(weaponType) ? m_weaponsLevels[weaponType] + 1 : 1;
}

int WeaponLevels::GetMaxWeaponLevel(int weaponType) { return MaxUpgrades(weaponType) + 1; }

void WeaponLevels::SetWeaponLevel(int weaponType, int level) {
  // For a weapon in TWICE_UPGRADED, level 5 is clamped to 3 and stored as 2.
  if (IsWeaponId(weaponType)) m_weaponsLevels[weaponType] = std::clamp(level, 1, GetMaxWeaponLevel(weaponType)) - 1;
}

void WeaponLevels::SetWeaponLevels(std::span<const int> upgrades) {
  for (int id = 0; id < TOTAL_WEAPONS; ++id) {
    // Ids beyond the end of a shorter list go back to 0 and don't keep their old upgrades.
    m_weaponsLevels[id] = id < std::ssize(upgrades) ? std::clamp(upgrades[id], 0, MaxUpgrades(id)) : 0;
  }
}

void WeaponLevels::SetWeaponLevelsToMax() {
  for (int id = 0; id < TOTAL_WEAPONS; ++id) m_weaponsLevels[id] = MaxUpgrades(id);
}

}  // namespace zorvath
