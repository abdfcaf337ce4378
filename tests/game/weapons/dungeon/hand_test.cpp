/*
 * Tests the hand's run, in which its rays, its sound and the glow of its palm start and end
 * together, and then a ray and a bullet by themselves. The run tests put the dummy within reach
 * and take it away or kill it. The other two build a ray or a bullet from bare objects and hand it
 * the placed hand, so that lengths and damage can be checked exactly.
 */
#include "game/weapons/dungeon/hand/hand.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/game.h"
#include "game/fatalities/fatality_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/dungeon/hand/hand_bullet.h"
#include "game/weapons/dungeon/hand/hand_ray.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(WizardsHand, PlacedWeapon,
                         testing::Values(WeaponCase{.type = HAND, .zone = "left", .at = {-9.6f, -2}},
                                         WeaponCase{.type = HAND, .level = 2, .zone = "ceiling", .at = {5, 4}}));

class WizardsHandTest : public WeaponTest {
 protected:
  Hand& m_hand = Place(HAND, "left", {-9.6f, 0}).Get<Hand>();
};

TEST_F(WizardsHandTest, RaysAndSoundLastAsLongAsTheRun) {
  PlayWithDummyHeldAt({-3, 0});
  Run("until hits.53 > 0\nseconds 0.6");
  const HandRay& ray = *m_hand.rays().front();
  EXPECT_EQ(ray.Alpha(), 1);
  // The points are measured from the ray's start, so the dummy's x of -3 has to be brought into
  // the same terms.
  EXPECT_NEAR(ray.points().back().x, -3 - m_hand.GetRayStartPos().x, 0.8f);
  EXPECT_EQ(Hand::idleSounds(), 1);

  Dummy().SetPosition({8, 0});
  RunSeconds(0.3f);
  EXPECT_TRUE(ray.points().empty());
  EXPECT_EQ(Hand::idleSounds(), 0);

  Dummy().SetPosition({-3, 0});
  RunUntil([] { return Hand::idleSounds() == 1; }, "a second run");
  const float speed = m_hand.rotationSpeed();
  // A speed changed during play must not outlast the stop: the next play begins with the one read
  // above.
  m_hand.SetRotationSpeed(8);
  Run("stop");
  EXPECT_EQ(Hand::idleSounds(), 0);
  Run("play\nframes 2");
  EXPECT_EQ(m_hand.rotationSpeed(), speed);
}

// A run ends with the dummy, whoever kills it: the palm goes out, and lights again for the hand's own scene.
TEST_F(WizardsHandTest, TheRunEndsWithTheDummyAndTheHandsSceneLightsThePalmAgain) {
  const Particles& palm = m_hand.Child("turret/arm/palm/magic/casting").Get<Particles>();
  for (const char* killer : {"kill 1", "weaken"}) {
    SCOPED_TRACE(killer);
    PlayWithDummyHeldAt({-3, 0});
    RunUntil([] { return Hand::idleSounds() == 1; }, "the action sound");
    ASSERT_TRUE(palm.IsEmitting());
    Run(killer);
    RunUntil([] { return Game::state() == GameState::fatality; }, "a scene");
    RunFrames(5);
    // Which scene follows is not fixed here, so the expected glow is worked out from the scene
    // that came: lit for the hand's own, dark for another.
    EXPECT_EQ(palm.IsEmitting(), FatalityManager::currentFatalityType() == HAND);
    Run("stop");
  }
}

TEST_F(WizardsHandTest, ARayEndsOneSpacingShortOfItsTarget) {
  PlayWithDummyHeldAt({8, 0});
  auto& ray = Object::Create("ray").Add<HandSubRay>();
  // The target lies 1.05 to the right at the same height. Less a spacing of 0.1, the last point is
  // at 0.95; any height in between comes from the wave.
  ray.NewStartPos(Dummy().GetPos() - Vec2(1.05f, 0));
  ray.SetTarget(&Dummy().mainBody(), true);
  ray.Flow(m_hand, 1);
  ASSERT_EQ(ray.points().size(), 12);
  EXPECT_NEAR(ray.points().back().x, 0.95f, 1e-4f);
  EXPECT_NE(ray.points()[7].y, 0);

  // Closer than a spacing, the line is its two ends and no wave starts; at the target itself, it is one point.
  for (const float gap : {0.05f, 0.f}) {
    ray.NewStartPos(Dummy().GetPos() - Vec2(gap, 0));
    ray.Reset();
    ray.SetTarget(&Dummy().mainBody(), false);
    ray.Flow(m_hand, 1);
    ASSERT_EQ(ray.points().size(), gap > 0 ? 2 : 1) << gap;
    EXPECT_NEAR(ray.points().back().x, gap, 1e-4f);
    EXPECT_EQ(ray.points().back().y, 0);
  }

  // The hand comes with rays of its own, so the new one is counted on top of them.
  const std::size_t authored = m_hand.rays().size();
  m_hand.CreateRay();
  EXPECT_EQ(m_hand.rays().size(), authored + 1);
}

TEST_F(WizardsHandTest, ABulletHomesInAndHurtsOnce) {
  PlayWithDummyHeldAt({8, 0});
  const Ref<Object> bullet = Object::Create("bullet");
  // It starts 1.5 to the left of the dummy's position and 0.5 above it. With no gravity on its
  // body, falling plays no part in how it gets there.
  bullet->SetPosition({6.5f, 0.5f});
  bullet->Add<Body>().SetGravityScale(0);
  bullet->Add<CircleCollider>().SetTrigger(true);
  bullet->Add<HandBullet>().Init(Dummy().mainBody(), m_hand);
  RunUntil([&] { return !bullet; }, "the burst");
  // Exactly one bullet's damage: a second part touched in the burst would raise the total.
  EXPECT_EQ(Hits(HAND), m_hand.GetDamage());
}

}  // namespace
}  // namespace zorvath
