/*
 * Tests the two blocks that weapons can be built around: BLOCK, whose face scowls while a gun on
 * it aims, and M_BLOCK, which answers goblins with rockets. The rocket test calls the goblin
 * sensors directly instead of waiting for a goblin to jump. It then watches for the rocket by
 * name, since rockets come and go as separate objects.
 */
#include "game/weapons/lab/block/block.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/grid/placement_grid.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

// The GUN rows mount the weapon on a block instead of a wall. Their before script puts the block
// at x 5, y 0, and the gun goes 1.1 or so from its centre, once at the left side and once on top.
INSTANTIATE_TEST_SUITE_P(
    Block, PlacedWeapon,
    testing::Values(
        WeaponCase{.type = BLOCK, .zone = "centre", .at = {5, -2}, .dummy = Vec2{5, 2}, .acts = "dummy.y < 0"},
        WeaponCase{
            .type = BLOCK, .level = 2, .zone = "centre", .at = {5, -2}, .dummy = Vec2{5, 2}, .acts = "dummy.y < 0"},
        WeaponCase{.type = M_BLOCK, .zone = "centre", .at = {5, -2}, .dummy = Vec2{5, 2}, .acts = "dummy.y < 0"},
        WeaponCase{.type = M_BLOCK, .level = 2, .zone = "centre", .at = {5, -2}, .acts = "dummy.y < -2"},
        WeaponCase{.type = GUN, .zone = "block", .at = {3.9f, 0}, .before = "place 11 centre 5 0"},
        WeaponCase{
            .type = GUN, .zone = "block", .at = {5, 1.1f}, .before = "level 57 2\nplace 57 centre 5 0\nframes 1"}));

using BlockTest = WeaponTest;

TEST_F(BlockTest, StaysSolidAndScowlsUntilASecondAfterItsGunHasStoppedAiming) {
  const Animator& face = Place(BLOCK, "centre", {5, -2}).Child("box").Get<Animator>();
  BaseWeapon& gun = Place(GUN, "block", {3.9f, -2});
  EXPECT_FALSE(face.GetBool("evil"));
  Run("play\nframes 3");
  EXPECT_TRUE(face.GetBool("evil"));

  gun.ChangeState(BaseWeapon::S_NONE);
  PlacementGrid::instance().DisableWeaponCollider();
  // The 0.8 seconds here and the 0.3 below lie on either side of the one second that the scowl
  // outlasts the aiming.
  Run("move-dummy 5 0.8\nseconds 0.8");
  EXPECT_TRUE(face.GetBool("evil"));
  // The dummy was let go at 0.8. In that time a free fall at 9.81 would cover about 3.1 and end
  // near -2.3, so a height above -1.3 means the block holds it.
  EXPECT_GT(Number("dummy.y"), -1.3);
  Run("seconds 0.3");
  EXPECT_FALSE(face.GetBool("evil"));
}

TEST_F(BlockTest, FiresThreeRocketsAPlayAtGoblinsOnItsGravitySideAndEachExplodesOnce) {
  BaseWeapon& block = Place(M_BLOCK, "centre", {5, -2});
  const auto jump = [&](const char* side) { block.Child(side).Get<BlockGoblinSensor>().OnJumpingGoblin(); };
  const auto rocket = [] { return Object::Find("block_rocket(Clone)"); };
  PlayWithDummyHeldAt({-2, 0});
  // Gravity points down here, so the other three sides must not fire.
  for (const char* side : {"top_goblins", "left_goblins", "right_goblins"}) jump(side);
  EXPECT_FALSE(rocket());

  for (int shot = 1; shot <= 3; ++shot) {
    const double before = Hits(M_BLOCK);
    jump("bottom_goblins");
    RunFrames(5);
    // The block is at y -2 and the call came from its lower side, so the rocket leaves away from
    // gravity, upwards.
    EXPECT_GT(rocket()->Position().y, -1.2f);
    RunUntil([&] { return !rocket(); }, "the hit");
    EXPECT_GT(Hits(M_BLOCK), before);
    // The bound limits what one blast may add, so a rocket that went on exploding would exceed it.
    EXPECT_LE(Hits(M_BLOCK), before + 12 * 50);
  }
  jump("bottom_goblins");
  EXPECT_FALSE(rocket());

  // The three rockets are spent; the new play is what gives the block more.
  Run("stop\nplay\nframes 2");
  // With gravity to the right, the right side becomes the one that fires, and its rocket points
  // left.
  Physics::SetGravity({9.81f, 0});
  jump("right_goblins");
  ASSERT_TRUE(rocket());
  EXPECT_NEAR(rocket()->Right().x, -1, 1e-4f);
  Run("stop");
  EXPECT_FALSE(rocket());
}

}  // namespace
}  // namespace zorvath
