/*
 * Counts the placed weapons afresh from the grid on each call, so no tally has to be kept in step.
 */
#include "game/grid/weapons_counter.h"

#include "game/core/game_mode.h"
#include "game/grid/placement_grid.h"
#include "game/grid/weapon_table.h"

namespace zorvath::WeaponsCounter {

int GetWeaponMaxCount(int type) {
  const WeaponRow& row = WeaponTable::Row(type);
  return GameMode::GetInSandbox() ? row.sandboxLimit.value_or(row.limit) : row.limit;
}

int GetWeaponRemaining(int type) {
  const int twin = WeaponTable::Row(type).sharesLimit;
  const auto counts = [type, twin](const Ref<GridElement>& element) {
    return element->GetWeaponType() == type || element->GetWeaponType() == twin;
  };
  // With a limit of 3, two of this type and one twin leave 0.
  const auto inRoom = std::ranges::count_if(PlacementGrid::instance().GetObjects(), counts);
  return GetWeaponMaxCount(type) - static_cast<int>(inRoom);
}

// NO_LIMIT is tested first because -1 minus any count is never positive and would read as used up.
bool IsWeaponEnded(int type) { return GetWeaponMaxCount(type) != NO_LIMIT && GetWeaponRemaining(type) <= 0; }

}  // namespace zorvath::WeaponsCounter
