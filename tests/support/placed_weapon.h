#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "game/grid/weapon_type.h"
#include "support/play_test.h"

namespace zorvath {

class BaseWeapon;
class Ragdoll;

// The sandbox, with the dummy waiting in the door.
class WeaponTest : public PlayTest {
 protected:
  WeaponTest() { Run("skip-tutorials\nmode 2"); }

  // Drops it through the grid at that level. `zone` is the harness's: floor, left, right, ceiling, centre or block.
  BaseWeapon& Place(WeaponType type, std::string_view zone, Vec2 at, int level = 1);
  // Starts the play with the dummy held in the air, its chest at this point.
  void PlayWithDummyHeldAt(Vec2 chest);
  double Hits(WeaponType type) const { return Number(Format("hits.{}", static_cast<int>(type))); }
  static Ragdoll& Dummy();
};

// One way to set a weapon up so that it must act.
struct WeaponCase {
  WeaponType type;
  int level = 1;
  std::string zone;
  Vec2 at{};
  // Where the dummy is put as each play starts, if not under the door.
  std::optional<Vec2> dummy{};
  // Script lines to run before it is placed (a block to mount it on), and after (its partner).
  std::string before{}, after{};
  // The report's proof that it has acted, such as "gravity.y > 0". By default, a hit under its id.
  std::string acts{};
  float within = 15;
};

// Names the case in a test's output.
void PrintTo(const WeaponCase& row, std::ostream* out);

// What every weapon must do. A family's test file gives its own rows:
//
//   INSTANTIATE_TEST_SUITE_P(Gun, PlacedWeapon, testing::Values(WeaponCase{.type = GUN, .zone = "left", .at = ...}));
class PlacedWeapon : public WeaponTest, public testing::WithParamInterface<WeaponCase> {};

}  // namespace zorvath
