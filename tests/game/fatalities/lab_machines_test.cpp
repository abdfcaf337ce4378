#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "support/finishing_scene.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(LabMachines, FinishingScene,
                         testing::Values(SceneCase{ICEGUN}, SceneCase{GRANATOMET}, SceneCase{HOOK}, SceneCase{LASER},
                                         SceneCase{PERIODIC_SHOCK}, SceneCase{MONSTRO},
                                         SceneCase{M_HAY, "place 65 centre -6 0"}));

using LabMachineScene = SceneTest;

TEST_F(LabMachineScene, TheFreezerCarriesTheTrunkUpOrDownToOneHeight) {
  for (const float y : {-3.f, 3.f}) {
    Kill({PERIODIC_ICE}, {2, y});
    Run("until announced == true\nseconds 2");
    EXPECT_NEAR(FatalityScene::body0().Position().y, 2.3f, 0.5f) << "from " << y;
    // It settles in steps of 0.1, from whichever side, and stops at the first one past the height.
    const float barrel = FatalityManager::instance().object().Children().front()->Position().y;
    EXPECT_GT(std::abs(barrel - 2.3f), 0.001f) << "from " << y;
    EXPECT_LE(std::abs(barrel - 2.3f), 0.101f) << "from " << y;
    Run("stop");
  }
}

TEST_F(LabMachineScene, TheHooksTearTheTrunkInTwoAndCarryOffBothHalves) {
  Kill({HOOK});
  Run("until speed == 0.25\nuntil announced == true\nseconds 1");
  EXPECT_LT(FatalityScene::body0().Position().x, -10);
  EXPECT_GT(FatalityScene::body2().Position().x, 10);
}

TEST_F(LabMachineScene, TheLaserLeavesFifteenCubesInPlaceOfTheTrunk) {
  Kill({MINI_LASER});
  const double bodies = Number("bodies");
  Run("until announced == true");
  // The three pieces of the trunk are gone, and the knocked-off helmet has faded.
  EXPECT_EQ(Number("bodies"), bodies - 3 - 1 + 15);
}

// Its slow motion is a countdown of 0.75 s at 0.25: ninety frames reach it, and the next is past it.
TEST_F(LabMachineScene, TheHaysSlowMotionEndsInTheFirstFramePastItsTime) {
  Run("place 65 centre -6 0");
  Kill({M_HAY});
  EXPECT_EQ(FramesAtSpeed(0.25f), 91);
}

TEST_F(LabMachineScene, TheGrenadesBreakTheTrunkHalfwayThroughTheirChain) {
  Kill({GRANATOMET});
  Run("seconds 4.6");
  EXPECT_FALSE(FatalityScene::ragdoll().isBreaked());
  Run("until speed == 0.25 within 0.5");
  EXPECT_TRUE(FatalityScene::ragdoll().isBreaked());
  Run("until speed == 1 within 2.5");
}

}  // namespace
}  // namespace zorvath
