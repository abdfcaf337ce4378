#include "engine/animation/animator.h"
#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "support/finishing_scene.h"

namespace zorvath {
namespace {

using LabCueScene = SceneTest;

float ClipTime(const Animator& animator) { return animator.NormalizedTime() * animator.LengthOf(animator.StateName()); }

// The hole's animation cues the burst at 2.85 s; the trunk bursts in that very frame, not in the next.
TEST_F(LabCueScene, TheBlackHoleBurstsTheTrunkInTheFrameOfItsCue) {
  Kill({BLACKHOLE});
  const auto& hole = FatalityManager::instance().currentFatality()->Get<Animator>();
  constexpr float CUE = 2.85f;
  for (int frame = 0; frame < 400 && ClipTime(hole) < CUE; ++frame) {
    EXPECT_FALSE(FatalityScene::ragdoll().isBreaked()) << ClipTime(hole);
    RunFrames(1);
  }
  ASSERT_GE(ClipTime(hole), CUE);
  EXPECT_TRUE(FatalityScene::ragdoll().isBreaked());
  EXPECT_FLOAT_EQ(FatalityScene::body0().rigidbody().GravityScale(), 1);
  Run("stop");
}

// A whole number from 1 to 99 that is at most 50: the blood goes down-left 50 times in 99.
TEST(FatalitySceneChance, BloodAimsDownAsOftenAsHalfOfOneToNinetyNine) {
  Random::Stream() = Generator(7);
  constexpr int DRAWS = 200000;
  int down = 0;
  for (int i = 0; i < DRAWS; ++i) down += FatalityScene::BloodAim().y < 0;
  EXPECT_NEAR(static_cast<double>(down) / DRAWS, 50.0 / 99, 0.003);
  EXPECT_EQ(FatalityScene::BloodAim().x, -1);
}

}  // namespace
}  // namespace zorvath
