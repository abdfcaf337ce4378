/*
 * Sets mines off under, beside and on the dummy and checks the damage, the number of blasts and
 * the state each mine is left in. A mine on a surface goes off at the touch, while one in the
 * centre first becomes a child of another object and explodes about a second later. The waits fall
 * on both sides of that second, and a stop in the middle of it must undo the clinging.
 */
#include "game/weapons/lab/mine/mine.h"

#include "game/core/game.h"
#include "game/weapons/common/wall_marker.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Mine, PlacedWeapon,
    testing::Values(WeaponCase{.type = MINE, .zone = "floor", .at = {0, -4.55f}},
                    WeaponCase{.type = MINE, .level = 2, .zone = "centre", .at = {5, -2}, .dummy = Vec2{5, 1}},
                    WeaponCase{.type = MINE, .level = 3, .zone = "right", .at = {9.6f, -2}, .dummy = Vec2{8.9f, 0}},
                    WeaponCase{.type = M_MINE, .zone = "floor", .at = {0, -4.55f}}));

class MineTest : public WeaponTest {
 protected:
  Mine& PlaceMine(std::string_view zone, Vec2 at) { return Place(MINE, zone, at, 2).Get<Mine>(); }
  // Blasts are pooled, so an inactive object with a matching name is not running and is left out
  // of the count.
  static int Blasts() {
    int count = 0;
    for (Object* each : Object::Named("PoolManager").Children()) {
      count += each->IsActive() && each->Name().find("explosion") != std::string::npos ? 1 : 0;
    }
    return count;
  }
};

TEST_F(MineTest, GoesOffOnceAndThrowsTheDummy) {
  Mine& mine = PlaceMine("floor", {0, -4.55f});
  EXPECT_FALSE(mine.GetInCenter());
  EXPECT_TRUE(WallMarker::AnyOverlaps(Rect::Around(mine.GetCenterPos(), {0.25f, 0.25f})));
  EXPECT_FALSE(WallMarker::AnyOverlaps(Rect::Around(mine.GetCenterPos() + Vec2(1, 0), {1, 1})));
  Run("play\nuntil hits.0 > 0 within 3");
  // Both values are taken as the mine goes off: the height shows the throw afterwards, and the
  // damage must be unchanged 2.4 s later.
  const double damage = Hits(MINE), height = Number("dummy.y");
  EXPECT_GT(damage, 5 * mine.GetDamage());
  EXPECT_EQ(Blasts(), 1);
  Run("seconds 0.4");
  EXPECT_GT(Number("dummy.y"), height + 1);
  Run("seconds 2");
  EXPECT_EQ(Hits(MINE), damage);
  EXPECT_FALSE(mine.object().IsActive());
}

TEST_F(MineTest, InTheCentreTheyClingForASecondAndShareOneBlast) {
  // The mines lie 0.3 to either side of the dummy's position, so both cling to it.
  Mine& mine = PlaceMine("centre", {4.7f, 0});
  Mine& other = PlaceMine("centre", {5.3f, 0});
  EXPECT_TRUE(mine.GetInCenter());
  PlayWithDummyHeldAt({5, 0});
  Run("seconds 0.8");
  // At 0.8 s both still cling without harm; by 1.2 s both have let go, with one blast between
  // them.
  EXPECT_TRUE(mine.object().Parent() && other.object().Parent());
  EXPECT_EQ(Hits(MINE), 0);
  Run("seconds 0.4");
  EXPECT_GT(Hits(MINE), 0);
  EXPECT_FALSE(mine.object().Parent() || other.object().Parent());
  EXPECT_EQ(Blasts(), 1);
}

TEST_F(MineTest, AtTheLastLevelAClingingMineDealsAFifth) {
  Place(MINE, "centre", {5, 0}, 2);
  PlayWithDummyHeldAt({5, 0});
  Run("seconds 1.5");
  const double full = Hits(MINE);
  // Guards the division below, which means nothing if the first play did no damage.
  ASSERT_GT(full, 0);
  Run("stop\nseconds 2\nlevel 0 3");
  PlayWithDummyHeldAt({5, 0});
  Run("seconds 1.5");
  EXPECT_NEAR(Hits(MINE) / full, 0.2, 0.03);
}

TEST_F(MineTest, AStopWhileItClingsBringsItBackUnexploded) {
  // A Ref can be tested after the stop, which shows whether the mine was destroyed.
  const Ref<Mine> mine = PlaceMine("centre", {5, 0});
  const Vec2 home = mine->Position();
  mine->BuildingMode();
  EXPECT_EQ(mine->object().Scale(), Vec2(1, 1));
  PlayWithDummyHeldAt({5, 0});
  Run("frames 3");
  // The stop has to come while the mine clings, or the rest would prove nothing.
  ASSERT_TRUE(mine->object().Parent());
  // Two seconds outlast the second of clinging, so a countdown that survived the stop would show
  // itself.
  Run("stop\nseconds 2");
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->Position(), home);
  EXPECT_TRUE(mine->Child("art").IsActive());
}

}  // namespace
}  // namespace zorvath
