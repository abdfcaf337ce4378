/*
 * Follows a black hole through ready, attack and reload and measures what its pull and its damage
 * do to the dummy. The tests drive it by moving the dummy into reach and letting game time pass,
 * so their waits are set just before or just after a change of state. Two cases use a single piece
 * by itself: a ray that turns while it shines, and the absorber on an object of its own.
 */
#include "game/weapons/lab/blackhole/blackhole.h"

#include <cmath>

#include "engine/physics/body.h"
#include "game/core/game.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/lab/blackhole/absorb.h"
#include "game/weapons/lab/blackhole/blackhole_ray.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

using enum Blackhole::HoleState;

INSTANTIATE_TEST_SUITE_P(
    Blackhole, PlacedWeapon,
    testing::Values(WeaponCase{.type = BLACKHOLE, .zone = "centre", .at = {2.6f, -2.5f}},
                    WeaponCase{.type = BLACKHOLE, .level = 2, .zone = "centre", .at = {5, -1}, .dummy = Vec2{4, 2}}));

using BlackholeTest = WeaponTest;

TEST_F(BlackholeTest, PullsForFiveSecondsAndRestsForFiveThreeTimes) {
  auto& hole = Place(BLACKHOLE, "centre", {5, 1}).Get<Blackhole>();
  hole.SetDamage(1);
  Run("play\nframes 2");
  const Ragdoll& dummy = *Game::instance().GetRagdoll();
  const Body& chest = dummy.mainBody().rigidbody();
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(hole.holeState(), S_READY);
    // The attack lasts five seconds, so 4.9 ends inside it and the 0.3 further down leads into the
    // rest.
    Run("move-dummy 4.5 1\nseconds 4.9");
    EXPECT_EQ(hole.holeState(), S_ATTACK);
    EXPECT_TRUE(dummy.m_inBlackhole);
    EXPECT_LT(Distance(chest.Position(), hole.GetCenterPos()), 1.5f);

    // A resting hole takes no notice of what enters it.
    Run("seconds 0.3\nmove-dummy -5 0\nframes 2\nmove-dummy 5 1\nframes 2\nmove-dummy -5 0\nseconds 4.5");
    EXPECT_EQ(hole.holeState(), S_RELOAD);
    EXPECT_FALSE(dummy.m_inBlackhole);
    EXPECT_EQ(chest.GravityScale(), 1);
    // The rest has been checked at about 9.8 seconds after the grab. This half second passes the
    // ten, and the next round starts by asserting S_READY.
    Run("seconds 0.5");
  }
  // The same wait that made the hole ready twice before changes nothing after the third attack, as
  // no further one is left.
  EXPECT_EQ(hole.holeState(), S_RELOAD);
}

TEST_F(BlackholeTest, ADeadPartDoesNotWakeIt) {
  const auto& hole = Place(BLACKHOLE, "centre", {5, 0}).Get<Blackhole>();
  Run("play\nframes 2");
  RagdollPart& arm = *Game::instance().GetRagdoll()->GetPartByType(T_ARM_L_1);
  arm.SetDead(GUN, false);
  // The dead arm is set right on the hole while the rest of the dummy stays away, so nothing
  // living can be what wakes it.
  arm.object().SetPosition({5, 0});
  RunFrames(5);
  EXPECT_EQ(hole.holeState(), S_READY);
}

// Blood of a tick runs along a whole degree.
TEST_F(BlackholeTest, BleedsAlongWholeDegrees) {
  auto& hole = Place(BLACKHOLE, "centre", {5, 1}).Get<Blackhole>();
  hole.SetDamage(1);
  Run("play\nframes 2\nmove-dummy 4.5 1\nseconds 1.2");
  int stains = 0;
  for (const Object* stain : Object::Find("DecalManager")->Child("blood_holder").Children()) {
    // Inactive stains are not showing and may hold any old angle.
    if (!stain->IsActive()) continue;
    ++stains;
    EXPECT_NEAR(stain->Angle(), std::round(stain->Angle()), 1e-3f);
  }
  // Without stains the loop would check nothing and the test would still pass.
  EXPECT_GE(stains, 6);
}

// A finishing scene stops the hurt but not the clock, so the first frame after it ticks at once.
TEST_F(BlackholeTest, TheDamageClockRunsOnThroughAFinishingScene) {
  auto& hole = Place(BLACKHOLE, "centre", {5, 1}).Get<Blackhole>();
  hole.SetDamage(1);
  Run("play\nframes 2\nmove-dummy 4.5 1\nframes 2");
  const double hits = Hits(BLACKHOLE);
  // The first tick comes at once, within the two frames above; the scene has to begin after it for
  // the counts to be comparable.
  ASSERT_GT(hits, 0);
  Game::SetState(GameState::fatality);
  Run("seconds 0.6");
  EXPECT_EQ(Hits(BLACKHOLE), hits);
  Game::SetState(GameState::play);
  RunFrames(1);
  EXPECT_GT(Hits(BLACKHOLE), hits);
}

TEST_F(BlackholeTest, ARayTurnsWhileItShinesAndCanBeTurnedBack) {
  auto& hole = Place(BLACKHOLE, "centre", {5, 1}, 2).Get<Blackhole>();
  auto& ray = hole.Child("rays_holder/ray2").Get<BlackholeRay>();
  Run("play\nframes 2\nmove-dummy 4.5 1\nseconds 2");
  // The ray starts at 180 and gains 10 degrees in two seconds, so it turns 5 a second. The margin
  // of 0.5 allows for a tenth of a second in the timing.
  EXPECT_NEAR(ray.object().LocalAngle(), 190, 0.5f);
  ray.ResetForPlayMode();
  EXPECT_EQ(ray.object().LocalAngle(), 180);
}

TEST_F(BlackholeTest, TheAbsorberPullsTheWholeDummyTowardsItself) {
  Run("play\nframes 1\nmove-dummy 0 0\npush-dummy 0 0");
  Object& absorber = Object::Create("absorber");
  absorber.SetPosition({5, 0});
  const Ragdoll& dummy = *Game::instance().GetRagdoll();
  absorber.Add<Absorb>().ForceAttack(dummy.mainBody(), 5);
  // No frame runs after ForceAttack, so gravity and joints have had no say yet. Only the main body
  // is handed over, but each part must have the same speed towards x 5.
  for (const Ref<RagdollPart>& part : dummy.allPart()) EXPECT_NEAR(part->rigidbody().Velocity().x, 3, 0.1f);
}

}  // namespace
}  // namespace zorvath
