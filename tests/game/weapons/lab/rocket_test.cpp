/*
 * Fires rockets from a launcher and also creates single ones from their template, which gives
 * control over start, target and speed. A rocket is followed through a Ref that turns empty once
 * it has exploded, and that is how the cases recognise a hit. They cover the order of the tubes,
 * the choice of target, the distance counted for an achievement and the way through a teleport.
 */
#include "game/achievements/achievement_rule.h"
#include "game/core/game.h"
#include "game/grid/base_weapon.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/bullet_stat.h"
#include "game/weapons/lab/rocket/rocket_bullet.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(Rocket, PlacedWeapon,
                         testing::Values(WeaponCase{.type = ROCKET, .zone = "right", .at = {9.6f, 0}},
                                         WeaponCase{.type = ROCKET, .level = 2, .zone = "floor", .at = {-6, -4.55f}}));

using RocketTest = WeaponTest;

TEST_F(RocketTest, FiresItsTubesInTurnAndEachRocketExplodesOnce) {
  BaseWeapon& launcher = Place(ROCKET, "left", {-9.6f, 0}, 2);
  PlayWithDummyHeldAt({0, 0});
  for (int shot = 0; shot < 4; ++shot) {
    const double before = Hits(ROCKET);
    RunUntil([] { return Object::Find("rocketBullet"); }, "a launch");
    const Ref<Object> rocket = Object::Named("rocketBullet");
    // Copied now, as the rocket and its BulletStat are gone by the time the hits are compared.
    const int damage = rocket->Get<BulletStat>().m_damage;
    RunFrames(2);
    // Shots 0 and 2 empty the top tube, 1 and 3 the bottom one.
    EXPECT_FALSE(launcher.Child(shot % 2 ? "turret/rocket_bot/tube/load" : "turret/rocket_top/tube/load").IsActive());
    RunUntil([&] { return !rocket; }, "the hit");
    EXPECT_GT(Hits(ROCKET), before);
    // One explosion may add up to twelve times the rocket's damage, so the sum is bounded and not
    // exact.
    EXPECT_LE(Hits(ROCKET), before + 12 * damage);
  }
}

TEST_F(RocketTest, TurnsFromADeadPartUnlessItBelongsToAFinishingScene) {
  PlayWithDummyHeldAt({0, 0});
  RagdollPart& arm = *Game::instance().GetRagdoll()->GetPartByType(T_ARM_L_1);
  arm.SetDead(GUN, false);
  // The dead arm lies to the left of the rocket's start, so x falls below -4 only if the rocket
  // goes for it.
  arm.object().SetPosition({-8, 0});
  for (const bool inScene : {false, true}) {
    auto& rocket = Template("weapons/lab/rocket/rocket_bullet").Instantiate(Vec2{-4, 2}).Get<RocketBullet>();
    rocket.m_isInFatality = inScene;
    rocket.SetRagdollPart(arm);
    RunFrames(3);
    EXPECT_EQ(rocket.Position().x < -4, inScene);
  }
  Run("seconds 1");
  EXPECT_EQ(Hits(ROCKET), 0);
}

// The distance that rockets fly counts each step as it was measured, from the second step on.
TEST_F(RocketTest, CountsTheWayItReallyFlew) {
  PlayWithDummyHeldAt({0, 0});
  AchievementRule& flown = AchievementRule::Of(41);
  flown.Init();
  const Vec2 start{-6, 2};
  const Ref<RocketBullet> rocket = Template("weapons/lab/rocket/rocket_bullet").Instantiate(start).Get<RocketBullet>();
  rocket->SetRagdollPart(Game::instance().GetRagdoll()->mainBody());
  // Each step counts the one before it, so the count trails the rocket by a step.
  RunFrames(4);
  // At a speed of 10 and a step of 0.02 s, the count would be 0.2 short of the distance flown.
  EXPECT_NEAR(flown.Poll({0, 0}), Distance(rocket->Position(), start) - rocket->m_speed * Time::STEP, 1e-3);
  // Carried on, as a teleport carries it, and held there.
  const Vec2 before = rocket->Position();
  // The jump continues the straight line of the flight, so its 2 units simply add to the distance.
  // With no speed left, the second frame lets the trailing count catch up.
  rocket->object().SetPosition(before + Normalized(before - start) * 2.f);
  rocket->m_speed = 0;
  RunFrames(2);
  EXPECT_NEAR(flown.Poll({0, 0}), Distance(before, start) + 2, 1e-3);
}

TEST_F(RocketTest, FollowsTheDummyThroughATeleportThatItIsNear) {
  Run("place 8 floor 6 -4.4\nplace 8 left -9.6 1\nplay\nframes 2\nmove-dummy 6 -2.5");
  const Ref<RocketBullet> rocket =
      Template("weapons/lab/rocket/rocket_bullet").Instantiate(Vec2{4, 0}).Get<RocketBullet>();
  // Holds the rocket still, and keeps its speed for later, until the dummy has gone through.
  const float speed = std::exchange(rocket->m_speed, 0);
  rocket->SetRagdollPart(Game::instance().GetRagdoll()->mainBody());
  Run("until dummy.x < 0 within 3");
  rocket->m_speed = speed;
  RunUntil([&] { return rocket->Position().x < 3; }, "the passage", 2);
  // A rocket flying back from x = 4 would first be seen just under 3. Being left of -8 at once
  // shows that it jumped to the far wall.
  EXPECT_LT(rocket->Position().x, -8);
  RunUntil([&] { return !rocket; }, "the hit", 3);
}

}  // namespace
}  // namespace zorvath
