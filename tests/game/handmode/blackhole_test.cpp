// The armory's black hole: a dropped hole's rhythm, what it does to what it catches, and how it lets go.

#include "armory_test.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "game/grid/weapon_type.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

class HeldBlackhole : public HeldWeaponTest {
 protected:
  HeldBlackhole() : HeldWeaponTest("BLACKHOLE", 1.5f) {}

  static Object* Hole() { return Object::Find("dropped(Clone)"); }
  float BlackholeDamage() const {
    const auto& hits = Dummy().hits();
    const auto found = hits.find(BLACKHOLE);
    return found == hits.end() ? 0 : found->second;
  }

  // Frames since the one in which the hole was dropped.
  int Since() const { return static_cast<int>(Time::Frame() - m_dropFrame); }
  void RunTo(int frame) { Run(Format("frames {}", frame - Since())); }
  // A single finger drops it.
  void Drop(Vec2 at) {
    Run(Format("touch 1 down {} {}", at.x, at.y));
    for (int frame = 0; frame < 30 && !Hole(); ++frame) Run("frames 1");
    ASSERT_TRUE(Hole());
    m_dropFrame = Time::Frame();
    Run(Format("touch 1 up {} {}", at.x, at.y));
  }

  std::int64_t m_dropFrame = 0;
};

TEST_F(HeldBlackhole, TicksEveryHalfSecondGatheredAndIsGoneJustAfterItSwitchesOff) {
  Drop(Dummy().GetPos());
  const Animator& animator = Hole()->Child("hole").Get<Animator>();
  std::vector<int> ticks;
  int switchedOff = 0, gone = 0;
  float damage = BlackholeDamage();
  while (!gone && Since() < 120) {
    Run("frames 1");
    if (BlackholeDamage() > damage) ticks.push_back(Since());
    damage = BlackholeDamage();
    if (!switchedOff && Hole() && !animator.GetBool("active")) switchedOff = Since();
    if (!Hole()) gone = Since();
  }
  // The first frame in which more than 0.5 s has gathered is the 16th; the time of that frame starts the next count.
  EXPECT_EQ(ticks, (std::vector{16, 32, 48}));
  EXPECT_EQ(switchedOff, 61);
  // 0.55 s: the first frame past it.
  EXPECT_EQ(gone - switchedOff, 17);
}

TEST_F(HeldBlackhole, HoldsWhatItCatchesWithoutGravityAndThrowsItBackToGravity) {
  Drop(Dummy().GetPos());
  const Body& chest = Dummy().mainBody().rigidbody();
  RunTo(30);
  EXPECT_TRUE(Dummy().m_inBlackhole);
  EXPECT_EQ(chest.GravityScale(), 0);
  EXPECT_EQ(chest.Drag(), 0.5f);
  EXPECT_LT(Distance(chest.Position(), Hole()->Position()), 1.2f);
  // Switched off in the 61st frame, it lets go 2 frames later.
  RunTo(62);
  EXPECT_EQ(chest.GravityScale(), 0);
  Run("frames 1");
  EXPECT_FALSE(Dummy().m_inBlackhole);
  EXPECT_EQ(chest.GravityScale(), 1);
  EXPECT_EQ(chest.Drag(), 0);
}

TEST_F(HeldBlackhole, AThrownBalloonRisesAtAGravityOfMinusOne) {
  Run("hold BALLOON\nframes 12");
  const Vec2 chest = Dummy().mainBody().GetPosition();
  Run(Format("touch 1 down {} {}\ntouch 2 down 5 0\nframes 1\ntouch 2 up 5 0\ntouch 1 up {} {}", chest.x + 2, chest.y,
             chest.x, chest.y));
  Run("seconds 2\nhold BLACKHOLE\nseconds 1.5");
  const std::vector<Object*> balloons = Object::WithTag("baloon");
  ASSERT_EQ(balloons.size(), 1u);
  const Body& balloon = balloons.front()->Get<Body>();
  Drop(balloon.Position());
  RunTo(30);
  EXPECT_EQ(balloon.GravityScale(), 0);
  RunTo(63);
  EXPECT_EQ(balloon.GravityScale(), -1);
}

TEST_F(HeldBlackhole, ABodyThatComesBackInIsHurtTwicePerTick) {
  Drop(Dummy().GetPos());
  RunTo(16);
  const float first = BlackholeDamage();
  ASSERT_GT(first, 0);
  // Out and back in: every part is listed twice.
  Run("move-dummy -7 -3\nframes 2");
  Run(Format("move-dummy {} {}", Hole()->Position().x, Hole()->Position().y));
  RunTo(32);
  const float second = BlackholeDamage() - first;
  EXPECT_NEAR(second, 2 * first, first * 0.01f);
}

TEST_F(HeldBlackhole, AfterAKillItsHoleJoinsTheFinishingScene) {
  Drop(Dummy().GetPos());
  Run("weaken");
  RunTo(16);
  const Object& art = Hole()->Child("hole");
  ASSERT_TRUE(Dummy().isDead());
  EXPECT_EQ(art.GetLayer(), Layer("fatality"));
}

}  // namespace
}  // namespace zorvath
