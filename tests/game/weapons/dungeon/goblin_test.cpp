/*
 * Checks how the cannon's cog follows its barrel, and how goblins move from state to state on the
 * ground, in water, in frost and on the dummy. The goblin tests need no cannon: Drop() makes one
 * from the template at a chosen point, and Await() runs the game until it reaches a state. Weapons
 * are placed before play starts, and goblins are dropped after it. Where a goblin must stay put,
 * its body is made kinematic.
 */
#include "game/weapons/dungeon/goblin/goblin.h"

#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/grid/base_weapon.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/fire_and_frost.h"
#include "game/weapons/environment/gravity/gravity_manager.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(GoblinCannon, PlacedWeapon,
                         testing::Values(WeaponCase{.type = GOBLIN_CANNON, .zone = "centre", .at = {-4, -1}},
                                         WeaponCase{
                                             .type = GOBLIN_CANNON, .level = 2, .zone = "centre", .at = {5, 1}}));

class Goblins : public WeaponTest {
 protected:
  // Made straight from the template, the goblin starts in the air at the given point, so a test
  // decides what it meets first.
  static Ref<Goblin> Drop(Vec2 at) { return Template("weapons/dungeon/goblin/goblin").Instantiate(at).Get<Goblin>(); }
  void Await(Ref<Goblin> goblin, GoblinState state) {
    RunUntil([=] { return goblin->state() == state; }, "the goblin's next state");
  }
};

// They turn twice as far as the barrel, the other way, from frame to frame, and start from 0 again in building: the
// barrel's way home counts as a turn.
TEST_F(Goblins, TheCannonsCogsFollowTheBarrelFromFrameToFrame) {
  BaseWeapon& cannon = Place(GOBLIN_CANNON, "centre", {-4, -1});
  const Object& barrel = cannon.Child("art/m_cannon_hold");
  const Object& cog = cannon.Child("art/back_cog");
  PlayWithDummyHeldAt({-1, 3});
  for (int frame = 0; frame < 45; ++frame) {
    // The cog's angle is local and the barrel's is in the world. If the barrel turns by 3 degrees
    // in a frame, the cog must turn by -6 in the same frame.
    const float barrelWas = barrel.Angle(), cogWas = cog.LocalAngle();
    RunFrames(1);
    EXPECT_NEAR(DeltaAngle(cogWas, cog.LocalAngle()), -2 * DeltaAngle(barrelWas, barrel.Angle()), 1e-2f) << frame;
  }
  const float aimed = barrel.Angle();
  // Without a good turn away from 0, the check after the stop would pass with a cog that never
  // moved.
  ASSERT_GT(std::abs(DeltaAngle(aimed, 0)), 20);
  Run("stop");
  // With the barrel aimed at 30 and its home at 0, the way home is a turn of -30, which leaves the
  // cog at 60, counted from 0.
  EXPECT_NEAR(DeltaAngle(cog.LocalAngle(), 2 * (aimed - barrel.Angle())), 0, 1e-2f);
}

TEST_F(Goblins, LandOnTheirFeetRunAndJumpUnderAnyGravity) {
  PlayWithDummyHeldAt({0, 0});
  using enum GravityDirection;
  for (const auto& [gravity, angle] : {std::pair{DOWN, 0.f}, {UP, 180.f}, {LEFT, -90.f}}) {
    GravityManager::instance().ChangeGravity(gravity, false);
    const Ref<Goblin> goblin = Drop({-7, 0});
    Await(goblin, GoblinState::RUN);
    // The difference of the angles is compared, not the angles, since 180 and -180 are the same
    // stance.
    EXPECT_NEAR(DeltaAngle(goblin->object().Angle(), angle), 0, 0.1f);
    const Vec2 landed = goblin->Position();
    RunSeconds(0.7f);
    EXPECT_GT(Distance(goblin->Position(), landed), 0.5f);
    Await(goblin, GoblinState::JUMP);
    // Gone before gravity changes again, so that the next goblin is the one goblin in play.
    goblin->object().Destroy();
    Run("hit 6 1 50");  // or the round would end
  }
}

TEST_F(Goblins, TheReportTellsWhatEachIsDoingInTheOrderTheyCame) {
  PlayWithDummyHeldAt({5, 0});
  Run("expect goblins == []");
  const Ref<Goblin> first = Drop({-7, 0});
  Await(first, GoblinState::RUN);
  Drop({-5, 3});
  Run("frames 1\nexpect goblins.0 == RUN\nexpect goblins.1 == FLY_TO_ATTACK");
  // The entry of a destroyed goblin leaves the list, and the later one moves up to its place.
  first->object().Destroy();
  Run("frames 1\nexpect goblins == [\"FLY_TO_ATTACK\"]");
}

TEST_F(Goblins, ATurnOfGravityAndBackWithinOneStateIsNotMissed) {
  PlayWithDummyHeldAt({0, 0});
  const Ref<Goblin> goblin = Drop({-7, 3});
  RunFrames(1);
  ASSERT_EQ(goblin->state(), GoblinState::FLY_TO_ATTACK);
  // Both changes fall between two frames, so the direction the goblin finds is the one it knew.
  // Comparing directions alone would show it nothing, yet it has to fall.
  GravityManager::instance().ChangeGravity(GravityDirection::UP, false);
  GravityManager::instance().ChangeGravity(GravityDirection::DOWN, false);
  RunFrames(1);
  EXPECT_EQ(goblin->state(), GoblinState::FALL_DOWN);
}

TEST_F(Goblins, HeldInsideTheFloorFindNoFloorUnderThem) {
  PlayWithDummyHeldAt({5, 0});
  const Ref<Goblin> inFloor = Drop({-5, -5.5f});
  inFloor->Get<Body>().SetKinematic(true);  // or the floor would push it out at once
  const Ref<Goblin> above = Drop({-2, -3});
  RunFrames(1);
  EXPECT_EQ(inFloor->state(), GoblinState::FLY_TO_ATTACK);
  // The goblin above the floor shows that one frame is enough to find a floor, so the other's
  // state is not just a matter of time.
  EXPECT_EQ(above->state(), GoblinState::CHANGE_ANGLE);
}

TEST_F(Goblins, DoNotTurnAtABlockThatTheirEyesAreInside) {
  const Rect block = Place(M_BLOCK, "centre", {-3, -1.6f}).Get<BoxCollider>().Bounds();
  PlayWithDummyHeldAt({5, 0});
  // Both are 0.15 under the block's lower edge. The second is 0.35 beyond its left side: for a
  // block 1 wide, 0.85 left of the centre.
  const Vec2 below{block.Centre().x, block.min.y - 0.15f};
  const Ref<Goblin> inside = Drop(below);
  const Ref<Goblin> beside = Drop(below + Vec2{-block.Size().x / 2 - 0.35f, 0});
  for (const Ref<Goblin>& goblin : {inside, beside}) goblin->Get<Body>().SetKinematic(true);
  RunFrames(3);
  ASSERT_EQ(inside->state(), GoblinState::CHANGE_ANGLE);
  EXPECT_EQ(inside->object().LocalScale().x, 1);
  EXPECT_EQ(beside->object().LocalScale().x, -1) << "one that sees the block turns from it";
}

TEST_F(Goblins, SwimUpAndDownInAPool) {
  const Vec2 pool = Place(WATER_POOL, "centre", {-5, -2.5f}).GetCenterPos();
  PlayWithDummyHeldAt({5, 0});
  const Ref<Goblin> goblin = Drop({pool.x, 2});
  // The capture spans the wait for SWIM_UP, since the text is written on the way there. It has to
  // be fetched before another capture may begin.
  testing::internal::CaptureStderr();
  Await(goblin, GoblinState::SWIM_UP);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(" name: "));
  RunUntil([=] { return goblin->Get<Body>().Velocity().y > 0.5f && goblin->Position().y > -3.5f; }, "it to rise");
}

TEST_F(Goblins, SetOffTheBlocksRocketByJumpingUnderIt) {
  Place(M_BLOCK, "centre", {2, -1.6f});
  PlayWithDummyHeldAt({-5, 1});
  for (float x = -7; x < -3; x += 0.8f) Drop({x, -4});
  Run("until hits.57 > 0 within 8");
}

TEST_F(Goblins, GrabOnePartAndStayOnItUntilTheyVanish) {
  PlayWithDummyHeldAt({0, -2.8f});
  const Ref<Goblin> goblin = Drop({-2, -3});
  Await(goblin, GoblinState::ATTACK);
  // Held in a Ref of its own, the part can still be asked for its count after the goblin has
  // vanished.
  const Ref<RagdollPart> part = goblin->target();
  EXPECT_EQ(part->goblinsCount(), 1);
  for (; goblin; RunFrames(1)) ASSERT_TRUE(goblin->IsInAttack() && goblin->object().IsUnder(part->object()));
  EXPECT_EQ(part->goblinsCount(), 0);
}

TEST_F(Goblins, FreezeInABreathAndGrabNothingThen) {
  Place(DRAGON_FROST, "left", {-9.6f, 0});
  PlayWithDummyHeldAt({0, 0});
  RunSeconds(1.2f);
  const Ref<Goblin> goblin = Drop({0, 2.2f});
  // Frozen by hand above the dummy, this one tests the grabbing; the other, dropped to the side,
  // has to be frozen by the breath itself.
  goblin->Get<FireAndFrost>().Freez();
  const Ref<Goblin> inBreath = Drop({-4, 0.5f});
  RunSeconds(1);
  EXPECT_TRUE(inBreath->Get<FireAndFrost>().inFreez());
  EXPECT_NEAR(inBreath->Position().x, -4, 0.05f);
  EXPECT_FALSE(goblin->target());
}

}  // namespace
}  // namespace zorvath
