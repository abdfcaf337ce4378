#pragma once

#include <string_view>

#include "engine/content/content.h"
#include "game/core/player_money.h"
#include "game/grid/base_weapon.h"
#include "game/grid/placement_grid.h"
#include "game/grid/weapon_table.h"
#include "game/grid/weapon_type.h"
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

  // A spot in each zone that a weapon may stand in, and where a pair's second part goes.
  struct Spot {
    std::string_view zone;
    Vec2 finger, partner;
  };
  static constexpr Spot SPOTS[] = {
      {"floor", {-4, -4.5f}, {5, -4.5f}}, {"left", {-9.6f, -1}, {-9.6f, 2.5f}}, {"right", {9.6f, -1}, {9.6f, 2.5f}},
      {"ceiling", {-5, 4.2f}, {5, 4.2f}}, {"centre", {-4, -0.5f}, {5, 1}},      {"block", {-4.2f, 0}, {-5.8f, 0}},
  };

  // Places a weapon alone in the room (the block's side on a block of its own); false when the spot does not take it.
  bool PlaceAlone(int type, const Spot& spot, int turns = 0) {
    grid().DoCLearAllSilent();
    if (spot.zone == "block") Run("place 11 centre -5 0");
    Run(Format("try place {} {} {} {} {}", type, spot.zone, spot.finger.x, spot.finger.y, turns));
    if (IsWeaponHasSecondPart(type)) {
      Run(Format("try place {} {} {} {}", type, spot.zone, spot.partner.x, spot.partner.y));
    }
    grid().TrySellSelectedWeapon();
    return Count() > (spot.zone == "block" ? 1 : 0);
  }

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
