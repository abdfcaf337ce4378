#include <algorithm>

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

TEST_F(LabCharacterScene, DeathDrivesTheTrunkIntoTheKillersWall) {
  Run("place 25 right 9.6 2.5");
  Kill({DEATHRAY}, {0, 0});
  Run("until speed == 0.25\nuntil speed == 1\nseconds 1.1\nexpect dummy.x > 8");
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
