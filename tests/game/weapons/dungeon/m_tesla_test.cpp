#include <limits>

#include "engine/scene/object.h"
#include "game/grid/base_weapon.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(DungeonTesla, PlacedWeapon,
                         testing::Values(WeaponCase{.type = M_TESLA, .zone = "right", .at = {9.6f, 0}},
                                         WeaponCase{.type = M_TESLA, .level = 2, .zone = "floor", .at = {-5, -4.5f}}));

using DungeonTeslaTest = WeaponTest;

TEST_F(DungeonTeslaTest, LightsItsJarsAsItChargesAndHoldsStillWhileItsBoltStrikes) {
  BaseWeapon& coil = Place(M_TESLA, "right", {9.6f, 0});
  const Object& turret = coil.Child("turret");
  PlayWithDummyHeldAt({2, -2});
  for (const auto& [jar, share] : {std::pair{"body/light_1", 0.33f}, {"body/light_2", 0.66f}}) {
    const Object& light = turret.Child(jar);
    RunUntil([&] { return light.IsActive(); }, jar);
    EXPECT_NEAR(coil.GetChardgePrc(), share, 0.03f);
  }

  Run("until hits.69 > 0");
  EXPECT_FALSE(turret.Child("body/light_1").IsActive());
  EXPECT_LT(Distance(turret.Child("lighting/B").Position(), {2, -2}), 1.5f);
  const float angle = turret.Angle();
  Run("move-dummy 2 2\nframes 6");
  EXPECT_EQ(turret.Angle(), angle);
  RunSeconds(0.6f);
  EXPECT_NE(turret.Angle(), angle);
}

// After each bolt the rotor runs down to a stop before it winds up again; a room that waits out a finishing scene
// leaves it spinning as it was.
TEST_F(DungeonTeslaTest, ItsRotorStopsAfterEachBoltAndRunsOnThroughAFinishingScene) {
  BaseWeapon& coil = Place(M_TESLA, "right", {9.6f, 0});
  const Object& rotor = coil.Child("turret/body/rotor");
  const auto turnOver = [&](float seconds) {
    const float before = rotor.LocalAngle();
    RunSeconds(seconds);
    return DeltaAngle(rotor.LocalAngle(), before);
  };
  PlayWithDummyHeldAt({2, -2});
  Run("until hits.69 > 0");
  // A frame in which it does not turn at all.
  float before = std::numeric_limits<float>::quiet_NaN();
  RunUntil([&] { return std::exchange(before, rotor.LocalAngle()) == before; }, "the rotor to stand still", 1.2f);
  // It winds up again at 20 degrees a second in each second: a degree in the next 9 frames.
  EXPECT_NEAR(std::abs(turnOver(9 * Time::FRAME)), 20.f / 900 * (9 * 10 / 2), 0.05f);

  Run("until hits.69 > 600");
  coil.FatalityWaitMode();
  const float speed = turnOver(0.1f) / 0.1f;
  EXPECT_GT(speed, 15);
  RunSeconds(1.5f);
  EXPECT_NEAR(turnOver(0.5f), speed * 0.5f, 0.1f);
}

}  // namespace
}  // namespace zorvath
