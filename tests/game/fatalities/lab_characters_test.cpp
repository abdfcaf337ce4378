#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite.h"
#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "support/finishing_scene.h"

namespace zorvath {
namespace {

// The room's ceiling, which the top bar covers.
constexpr float CEILING = 4.3f;

INSTANTIATE_TEST_SUITE_P(LabCharacters, FinishingScene,
                         testing::Values(SceneCase{DEATHRAY, "place 25 left -9.6 2.5"}, SceneCase{BLACKHOLE},
                                         SceneCase{AXE}, SceneCase{BARREL}, SceneCase{MINIGUN}, SceneCase{CROSSBOW},
                                         SceneCase{DISCO, "place 23 ceiling -5 4"}, SceneCase{FIREGUN},
                                         SceneCase{WATER_POOL}));

using LabCharacterScene = SceneTest;

// Speakers that come up again after the burst start the music and the flesh sound once more, and shake nothing.
TEST_F(LabCharacterScene, TheSpeakersRestartTheMusicButNotTheShaking) {
  Kill({DISCO, "place 23 ceiling -5 4"});
  Run("until announced == true\nseconds 3");
  const double sounds = Number("sounds");
  const Vec2 chest = FatalityScene::body0().Position();
  Fields::Read<Action>(Node::Parse("AttackEnded", "cue"))
      .Invoke(*FatalityManager::instance().object().Children().front());
  RunFrames(1);
  EXPECT_GT(Number("sounds"), sounds);
  EXPECT_NEAR(FatalityScene::body0().Position().x, chest.x, 0.05f);
}

TEST_F(LabCharacterScene, TheAxeAndTheSkewerFindTheTrunkAtAnyHeight) {
  for (const float y : {-3.f, 0.f, 3.1f}) {
    SCOPED_TRACE(y);
    Kill({AXE}, {3, y});
    Run("seconds 1.15");
    EXPECT_NEAR(FatalityScene::body2().Position().y, -2.7f, 0.6f);
    Run("stop");
    Kill({PERIODIC_FIRE}, {3, y});
    Run("seconds 3");
    // On the skewer, which has carried a low trunk up off the grill.
    const Object& scene = *FatalityManager::instance().object().Children().front();
    const HingeJoint& skewer = scene.Child("collider").Get<HingeJoint>();
    EXPECT_TRUE(skewer.IsEnabled());
    ASSERT_TRUE(skewer.Connected());
    EXPECT_TRUE(FatalityScene::TrunkPartOf(skewer.Connected()->Get<Collider>()));
    // However far off it was caught, the piece is drawn down onto the point.
    const Vec2 point = scene.Child("collider").Child("skewer").Position();
    EXPECT_LT(Distance(skewer.Connected()->object().Position(), point), 0.5f);
    EXPECT_GT(FatalityScene::body0().Position().y, 0);
    Run("stop");
  }
}

TEST_F(LabCharacterScene, ThePiranhasEatAHighTrunkUnderTheTopBar) {
  Kill({WATER_POOL}, {-3, 3.5f});
  Run("seconds 1");
  const Object& scene = *FatalityManager::instance().currentFatality();
  float top = -100;
  for (const char* piranha : {"left", "right", "small", "smallest"})
    top = std::max(top, scene.Child(piranha).Child("fish").Get<Sprite>().Bounds().max.y);
  EXPECT_LT(top, CEILING);
  Run("stop");
}

// Ten bites, each in the first frame by which more than 0.05 s has gathered since the last, the scene's first frame
// counted: every second frame, the tenth, which takes the trunk, in the scene's twentieth.
TEST_F(LabCharacterScene, ThePiranhasBiteTenTimesAndThenTheTrunkIsGone) {
  Kill({WATER_POOL});
  int frame = 1;
  for (; frame < 100 && FatalityScene::body0().object().IsActive(); ++frame) RunFrames(1);
  EXPECT_EQ(frame, 20);
}

// The mark tries the head, then the trunk, and locks on as it first gets to the trunk, before its pause there.
TEST_F(LabCharacterScene, TheBombsMarkLocksOnAsItReachesTheTrunk) {
  Kill({BARREL});
  const auto& holder = FatalityManager::instance().object().Children();
  const auto found = std::ranges::find(holder, "aim(Clone)", &Object::Name);
  ASSERT_NE(found, holder.end());
  const Object& aim = **found;
  const auto onTrunk = [&] { return Distance(aim.Position(), FatalityScene::body0().Position()) <= 0.1f; };
  RunUntil([&] { return Distance(aim.Position(), FatalityScene::ragdoll().GetPartByType(T_HEAD)->Position()) <= 0.1f; },
           "the mark on the head");
  RunUntil(onTrunk, "the mark on the trunk");
  EXPECT_FALSE(aim.Get<Animator>().IsIn("locked"));
  RunFrames(2);
  EXPECT_TRUE(aim.Get<Animator>().IsIn("locked"));
}

TEST_F(LabCharacterScene, DeathDrivesTheTrunkIntoTheKillersWall) {
  Run("place 25 right 9.6 2.5");
  Kill({DEATHRAY}, {0, 0});
  Run("until speed == 0.25\nuntil speed == 1\nseconds 1.1\nexpect dummy.x > 8");
}

// The bow's mine comes back a moment after each bolt leaves; the chest, thrown by the mine, no longer turns.
TEST_F(LabCharacterScene, TheCrossbowReloadsItsMineAndTheChestFliesWithoutTurning) {
  Kill({CROSSBOW});
  const Object& mine = FatalityManager::instance().currentFatality()->Child("crossbow_bow/cupid/bolt/mine");
  const auto bolts = [] {
    return std::ranges::count_if(FatalityManager::instance().object().Children(),
                                 [](const Object* child) { return child->TryGet<HingeJoint>() != nullptr; });
  };
  for (int frame = 0; frame < 180 && bolts() == 0; ++frame) RunFrames(1);
  ASSERT_EQ(bolts(), 1);
  EXPECT_FALSE(mine.IsActive());
  RunSeconds(0.03f);
  EXPECT_TRUE(mine.IsActive());

  Run("until announced == true within 4\nseconds 0.1");
  EXPECT_TRUE(Includes(FatalityScene::body0().rigidbody().Frozen(), Freeze::rotation));
  EXPECT_FALSE(mine.IsActive());
}

// Each counts the frames of its slow motion: its game seconds at its speed.
TEST_F(LabCharacterScene, TheSlowMotionLastsItsWholeTime) {
  Kill({DEATHRAY});
  EXPECT_EQ(FramesAtSpeed(0.25f), 60);
  Run("stop");
  Kill({MINE});
  EXPECT_EQ(FramesAtSpeed(0.3f), 100);
}

}  // namespace
}  // namespace zorvath
