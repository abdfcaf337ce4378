#include "game/fatalities/fatality_scene.h"
#include "support/finishing_scene.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(DungeonProps, FinishingScene,
                         testing::Values(SceneCase{SAW_DUNGEON}, SceneCase{M_BLOCK}, SceneCase{SPEAR},
                                         SceneCase{M_SHEEP}, SceneCase{M_SPIDER_WEB}, SceneCase{WHEEL},
                                         SceneCase{M_AXE}, SceneCase{M_MINE}));

using DungeonPropScene = SceneTest;

TEST_F(DungeonPropScene, TheIronMaidenTakesTheTrunkWholeAndUpright) {
  Kill({WHEEL}, {7, -4});
  Run("until announced == true");
  EXPECT_FALSE(FatalityScene::ragdoll().isBreaked());
  EXPECT_LT(Distance(FatalityScene::body0().Position(), {0, -1.9f}), 0.4f);
}

class BreakingScene : public SceneTest, public testing::WithParamInterface<WeaponType> {};

TEST_P(BreakingScene, ItsPropsFindTheTrunk) {
  Kill({GetParam()}, {-3, 1});
  Run("until announced == true\nseconds 2");
  EXPECT_TRUE(FatalityScene::ragdoll().isBreaked());
}

INSTANTIATE_TEST_SUITE_P(DungeonProps, BreakingScene, testing::Values(SPEAR, M_SPIDER_WEB, M_AXE, M_MINE));

}  // namespace
}  // namespace zorvath
