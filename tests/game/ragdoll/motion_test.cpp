/*
 * Moves, throws, scales and breaks the dummy and checks where its parts end up and how they get
 * there. Many steps are written as console commands, whose expect lines fail the test just like
 * the macros. Tests about a single force let the dummy float first, while those about falling or
 * standing drop it with gravity on.
 */
#include "dummy_test.h"
#include "engine/content/content.h"

namespace zorvath {
namespace {

class DummyMotion : public DummyTest {
 protected:
  // One moving part is enough to count the whole dummy as awake.
  static bool IsAsleep() {
    return std::ranges::all_of(Dummy().allPart(), [](const auto& part) { return part->rigidbody().IsAsleep(); });
  }
};

TEST_F(DummyMotion, HangsStillInTheDoor) {
  Run("skip-tutorials\nmode 1");
  const Vec2 foot = Part(T_LEG_L_1).GetPosition();
  RunSeconds(3);
  EXPECT_LT(Distance(Part(T_LEG_L_1).GetPosition(), foot), 0.03f);
  EXPECT_EQ(Number("damage"), 0);
}

TEST_F(DummyMotion, CollapsesAndFallsAsleepAfterAnyThrow) {
  Drop(GameMode::M_SANDBOX);
  for (int throws = 0; throws < 20; ++throws) {
    // Also waits for the rest after the first drop, since it runs before each throw.
    RunUntil(IsAsleep, Format("rest after throw {}", throws), 15);
    EXPECT_LT(Dummy().GetPos().y, -3.1f) << "it must not stand";
    EXPECT_TRUE(Game::IsInCenterArea(Dummy().GetPos()));
    EXPECT_LT(Number("dummy.gap"), 0.02);
    Random::Pick(Dummy().allPart())->SetImpuls(Direction(Random::Range(20, 160)) * Random::Range(40, 150));
    // Gives the impulse time to wake the dummy, or the next wait could end at once on the old
    // rest.
    RunFrames(2);
  }
}

TEST_F(DummyMotion, WallsOnlyHurtAtSpeed) {
  Hover();
  Run("move-dummy 8.5 0\npush-dummy 1 0\nseconds 1\nexpect dummy.x < 9.2\nexpect hits.36 == 0");
  NextDummy();
  // The same start with four times the speed must hurt, so speed alone makes the difference.
  Run("move-dummy 8.5 0\npush-dummy 4 0\nseconds 1\nexpect hits.36 > 1");
}

TEST_F(DummyMotion, ABulletHurtsOnce) {
  Hover();
  Content::instance().Define("test_bullet.yaml", R"(
tag: bullet
layer: bullet
Body: {gravityScale: 0, velocity: [8, 0]}
BoxCollider: {size: [0.2, 2]}
BulletStat: {m_damage: 40, m_impulse: 2, m_type: SAWGUN}
)");
  // The bullet is tall enough to meet several parts and flies 8 * 0.6 = 4.8 units, right through
  // the dummy. The sum must still be one hit's 40.
  Template("test_bullet").Instantiate({-2, -0.5f});
  Run("seconds 0.6\nexpect hits.24 == 40\nexpect dummy.x > 0.05");
}

TEST_F(DummyMotion, ComesBackWhenForcedOutOfTheRoomUnlessCarried) {
  Hover();
  // While this is set the dummy may stay outside at x > 19. Once it is cleared, the same move
  // brings it back.
  Dummy().m_isOnRocket = true;
  Run("move-dummy 20 0\nframes 5\nexpect dummy.x > 19\nmove-dummy 0 0\nframes 2");
  Dummy().m_isOnRocket = false;
  Run("move-dummy 20 0\nframes 15\nexpect dummy.x < 2\nexpect dummy.gap < 0.05");
}

TEST_F(DummyMotion, VoodooScalesItWithItsJointsClosed) {
  Hover();
  // Any two different components will do, as they serve here to tell who asked for the scaling.
  Component &doll = Game::instance(), &otherDoll = Dummy();
  Dummy().ScaleTo(doll, 2);
  float widestGap = 0;
  RunUntil(
      [&] {
        // The joints are watched during the growth, since a gap could open and close again before
        // the end.
        widestGap = std::max(widestGap, static_cast<float>(Number("dummy.gap")));
        return !Dummy().inScale();
      },
      "the growth to end", 5);
  EXPECT_LT(widestGap, 0.1f);
  EXPECT_EQ(Part(T_HEAD).object().LocalScale().x, 2);
  EXPECT_GT(Distance(Part(T_HEAD).GetPosition(), Dummy().GetPos()), 1);

  Kill({T_HEAD});
  // This one did not start the growth, so its call must not shrink the dummy. The head is still at
  // its double size for the call after it.
  Dummy().ScaleToOriginal(otherDoll);
  EXPECT_FALSE(Dummy().inScale());
  Dummy().ScaleToOriginal(doll);
  RunSeconds(4);
  EXPECT_EQ(Part(T_HEAD).object().LocalScale().x, 1) << "lost parts shrink back too";
}

TEST_F(DummyMotion, HoldsAreCounted) {
  Hover(GameMode::M_HAND);
  // Two holds need two releases. The first release leaves the dummy on the hook, and the last one
  // starts its flight.
  for (bool hooked : {true, true, false}) Dummy().SetOnHook(hooked);
  EXPECT_TRUE(Dummy().isOnHook());
  for (bool hooked : {false, false}) Dummy().SetOnHook(hooked);
  EXPECT_FALSE(Dummy().isOnHook());
  EXPECT_TRUE(Dummy().inHookFlight());

  Dummy().ZeroG();
  Dummy().ZeroG();
  // One of two requests is withdrawn, so gravity must stay off until the second is withdrawn as
  // well.
  Dummy().ReduceZeroG();
  EXPECT_EQ(Part(T_HEAD).rigidbody().GravityScale(), 0);
  Dummy().ReduceZeroG();
  RunSeconds(2);
  // Falling into the room's walls or floor ends the flight that began at the release.
  EXPECT_TRUE(Dummy().HaveCollisionWithWalls());
  EXPECT_FALSE(Dummy().inHookFlight());
}

TEST_F(DummyMotion, StandsInTheHandModeUntilItIsHit) {
  Drop(GameMode::M_HAND);
  Dummy().UpdateStandPos({0, 1});
  // A single point of damage is enough to make it fall from above 0.5 to the floor.
  Run("seconds 3\nexpect dummy.y > 0.5\nhit 1 1 6\nseconds 3\nexpect dummy.y < -3");
}

TEST_F(DummyMotion, BreaksApartOnceAndAwayFromTheBlast) {
  Hover();
  Dummy().BreakApartWithImpulse(Dummy().GetPos(), 1, 2);
  EXPECT_TRUE(Dummy().isDead());
  const Vec2 velocity = Part(T_HEAD).rigidbody().Velocity();
  EXPECT_GT(velocity.y, 3);
  EXPECT_EQ(Part(T_BODY_0).rigidbody().Velocity(), Vec2(0)) << "at the very centre";
  EXPECT_EQ(Part(T_LEG_L_1).rigidbody().Velocity(), Vec2(0)) << "out of reach";
  // The dummy is already broken, so a second blast must not add to the head's speed.
  Dummy().BreakApartWithImpulse(Dummy().GetPos(), 1, 2);
  EXPECT_EQ(Part(T_HEAD).rigidbody().Velocity(), velocity);
}

}  // namespace
}  // namespace zorvath
