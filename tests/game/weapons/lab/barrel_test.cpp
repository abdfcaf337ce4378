/*
 * Flies the barrel's rocket across the room and checks how it weaves, carries the dummy and comes
 * to its end. Most tests place the barrel on the grid, start a play and put the dummy on the
 * rocket through Board, then step frames while the static count of barrels in flight is above
 * zero. That count is shared by all barrels, so a flight has to be over before the next boarding
 * can show a new launch.
 */
#include "game/weapons/lab/barrel/barrel.h"

#include "engine/physics/body.h"
#include "game/grid/placement_grid.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/lab/barrel/barrel_holder.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Barrel, PlacedWeapon,
    testing::Values(WeaponCase{.type = BARREL, .zone = "centre", .at = {4, -1}, .dummy = Vec2{4, 1}},
                    WeaponCase{.type = BARREL, .level = 2, .zone = "centre", .at = {-4, -1}, .dummy = Vec2{-4, 1}}));

class BarrelTest : public WeaponTest {
 protected:
  // Puts the dummy at the given point and steps until exactly one barrel flies. A flight still
  // under way would satisfy the wait without any new launch.
  void Board(Vec2 barrel) {
    Run(Format("move-dummy {} {}", barrel.x, barrel.y));
    RunUntil([] { return Barrel::BarrelsInFlight() == 1; }, "the launch");
  }
};

TEST_F(BarrelTest, WeavesToTheWallWithItsRiderOnceForEachRocket) {
  auto& holder = Place(BARREL, "centre", {-5, -1}).Get<BarrelHolder>();
  const Barrel& rocket = holder.rocket();
  // Kept as a value because rocket refers to the moving object; the later checks measure against
  // this resting point.
  const Vec2 home = rocket.Position();
  Run("play\nframes 2");
  // left is the ammo expected after the flight: with a maximum of 3 it runs 2, 1, 0.
  for (int left = holder.maxAmmo() - 1; left >= 0; --left) {
    Board(home);
    EXPECT_TRUE(Dummy().m_isOnRocket && Dummy().isHanging());
    while (Barrel::BarrelsInFlight() > 0) {
      // The flight is level here, so the weaving shows in y alone. ASSERT ends the test at the
      // first stray frame instead of reporting each one.
      ASSERT_NEAR(rocket.Position().y, home.y, 0.25f);
      RunFrames(1);
    }
    EXPECT_GT(Number("dummy.x"), 7);
    EXPECT_FALSE(Dummy().m_isOnRocket || Dummy().isHanging());
    EXPECT_EQ(holder.ammo(), left);
    // Read in the very frame the count fell to zero, before the pause below, so the rocket has to
    // be back without time to settle.
    EXPECT_LT(Distance(rocket.Position(), home), 1e-4f);
    Run("seconds 2");
  }
  // The ammo is spent by now, so a dummy standing where it boarded before must be left alone.
  Run("move-dummy -5 -1\nseconds 1");
  EXPECT_FALSE(rocket.PartOnRocket());
}

// Across its flight it first drifts up, or to the right, at its side speed.
TEST_F(BarrelTest, EachWayItFirstDriftsUpOrToTheRight) {
  auto& holder = Place(BARREL, "centre", {-1, -1}).Get<BarrelHolder>();
  const Barrel& rocket = holder.rocket();
  // The order has to match ChangeDirection, which turns the barrel one step at the end of each
  // pass: right, up, left, down.
  for (const Vec2 flight : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
    Run("play\nframes 2");
    Board(rocket.Position());
    RunFrames(1);
    const Vec2 velocity = rocket.Get<Body>().Velocity();
    // Swapping the absolute components gives the crosswise axis without its sign: {1, 0} and {-1,
    // 0} both yield {0, 1}, so the drift is expected upwards for either.
    const Vec2 across{std::abs(flight.y), std::abs(flight.x)};
    EXPECT_GT(Dot(velocity, flight), 5) << flight.x << " " << flight.y;
    EXPECT_NEAR(Dot(velocity, across), 0.5f, 1e-3f) << flight.x << " " << flight.y;
    Run("stop");
    holder.ChangeDirection();
  }
}

TEST_F(BarrelTest, ItsWarningReadsUprightWhicheverWayItPoints) {
  for (int turns = 0; turns < 4; ++turns) {
    // The barrels stay side by side at x -6, -2, 2 and 6, each a turn further than the last.
    Run(Format("place 18 centre {} -1 {}", 4.f * turns - 6, turns));
    const Object& sign =
        PlacementGrid::instance().ElementAt({4.f * turns - 6, -1})->object().Child("barrel/rocket_holder/rocket/sign");
    // An upright sign may report 359.999 as well as 0.001. Shifted by 1 before the wrap and back
    // after it, the first becomes -0.001, so both lie near 0.
    EXPECT_NEAR(Repeat(sign.Angle() + 1, 360) - 1, 0, 0.01f) << turns << " turns";
  }
}

TEST_F(BarrelTest, OnlyTheDungeonsBlockSetsItOff) {
  for (const auto& [block, stops] : {std::pair{BLOCK, false}, {M_BLOCK, true}}) {
    Run("menu\nmode 2");
    BaseWeapon& obstacle = Place(block, "centre", {-4, -1});
    // Only the first pass places a barrel. Each pass ends by deleting just the obstacle, and the
    // second finds its barrel by name.
    if (block == BLOCK) Run("place 18 centre 4 -1 2");
    const Barrel& rocket = Object::Named("barrel(Clone)").Get<BarrelHolder>().rocket();
    Run("play\nframes 2");
    Board({4, -1});
    float furthest = 0;
    // The position is read before each step and only while the flight lasts, so furthest is the
    // last point in flight and not where the rocket rests afterwards. The obstacle is at x -4: a
    // value above that means the rocket never got past it.
    for (; Barrel::BarrelsInFlight() > 0; RunFrames(1)) furthest = rocket.Position().x;
    EXPECT_EQ(furthest > -4, stops);
    Run("stop");
    PlacementGrid::instance().DeleteObject(obstacle.object());
  }
}

TEST_F(BarrelTest, TheEndOfAPlayInMidFlightLetsTheRiderGo) {
  auto& holder = Place(BARREL, "centre", {-5, -1}).Get<BarrelHolder>();
  Run("play\nframes 2");
  Board({-5, -1});
  // Fetched while the part still rides; the body is needed again after the ride is over.
  const Body& rider = holder.rocket().PartOnRocket()->rigidbody();
  // No frame runs between this call and the checks, so the rider must be released within the call
  // itself.
  holder.BuildingMode();
  EXPECT_EQ(rider.Frozen(), Freeze::none);
  EXPECT_FALSE(Dummy().m_isOnRocket || Dummy().isHanging() || holder.Child("fire_sensor").IsActive());
  EXPECT_EQ(Barrel::BarrelsInFlight(), 0);

  // Speed left over from the ride must not pass for the impulse tested below.
  Dummy().Stop();
  Run("move-dummy 0 0");
  holder.SetImpulse(Dummy().mainBody());
  EXPECT_GT(rider.Velocity().x, 1);
}

TEST_F(BarrelTest, ItsFuseEndsAFlightThatMeetsNoWall) {
  Run("menu\nmode 3");
  Place(BARREL, "centre", {4, 0});
  Run("play\nframes 2");
  Board({4, 0});
  // No hit in nine seconds and one within the next puts the end of the fuse between nine and ten
  // seconds after the launch.
  Run("seconds 9");
  EXPECT_EQ(Hits(BARREL), 0);
  Run("until hits.18 > 0 within 1");
}

TEST_F(BarrelTest, CarriesItsRiderThroughATeleportAndOnAwayFromTheExit) {
  Run("place 8 right 9.6 -1\nplace 8 floor -6 -4.4");
  const Barrel& rocket = Place(BARREL, "centre", {4, -1}).Get<BarrelHolder>().rocket();
  Run("play\nframes 2");
  Board({4, -1});
  // The rocket leaves x 4 towards the right, so it can get below -5 only by way of the exit on the
  // floor at -6.
  RunUntil([&] { return rocket.Position().x < -5; }, "the passage", 3);
  EXPECT_EQ(Hits(BARREL), 0);
  Run("until hits.18 > 0 within 2\nexpect dummy.y > 1");
}

TEST_F(BarrelTest, InTheHandModeItFollowsTheFingerAndTakesItsHolderWithIt) {
  Run("menu\nmode 5\nplay\nmouse move -5 20");
  const Ref<Object> holder = Template("weapons/lab/barrel/barrel").Instantiate(Vec2{-7, -1});
  Barrel& rocket = holder->Get<BarrelHolder>().rocket();
  rocket.StartEngine();
  RunUntil([&] { return rocket.Position().y > 1; }, "the climb", 2);
  // A Ref turns false once its object is destroyed, which is how the blast shows. The plain
  // reference to the rocket must not be used after this, so the last check asks the static count.
  RunUntil([&] { return !holder; }, "the blast", 1);
  EXPECT_EQ(Barrel::BarrelsInFlight(), 0);
}

}  // namespace
}  // namespace zorvath
