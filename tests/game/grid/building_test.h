#pragma once

#include "engine/content/content.h"
#include "game/core/player_money.h"
#include "game/grid/base_weapon.h"
#include "game/grid/placement_grid.h"
#include "game/grid/weapon_table.h"
#include "support/play_test.h"

namespace zorvath {

// The lab while building, with money to spend and the tutorials done.
class BuildingTest : public PlayTest {
 protected:
  static constexpr int START_DOLLARS = 5000;

  explicit BuildingTest(EngineOptions options = {}) : PlayTest(std::move(options)) {
    Run(Format("skip-tutorials\nmode 1\nmoney {}", START_DOLLARS));
  }

  static PlacementGrid& grid() { return PlacementGrid::instance(); }
  static GridElement& Newest() { return *grid().GetObjects().back(); }
  static int Spent() { return START_DOLLARS - PlayerMoney::GetDollars(); }
  static int Count() { return static_cast<int>(grid().GetObjects().size()); }
  int InHand() const { return static_cast<int>(Number("in_hand")); }

  // Gives an id a plain box for a weapon, so that a test of the grid's rules does not depend on any weapon's shape.
  static void UseBoxFor(int type, int cellsX = 20, int cellsY = 20) {
    const std::string path = Format("test/box{}", type);
    Content::instance().Define(
        path + ".yaml",
        Format("extends: grid/element\nBaseWeapon: {{}}\nGridElement: {{sizeX: {}, sizeY: {}}}", cellsX, cellsY));
    WeaponRow row = WeaponTable::Row(type);
    row.prefab = Template(path);
    WeaponTable::Replace(type, row);
  }
};

}  // namespace zorvath
