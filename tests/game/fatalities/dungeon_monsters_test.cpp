#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "support/finishing_scene.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(DungeonMonsters, FinishingScene,
                         testing::Values(SceneCase{DRAGON_FIRE}, SceneCase{DRAGON_FROST}, SceneCase{GOBLIN_CANNON},
                                         SceneCase{HAND}, SceneCase{M_ARBALET}, SceneCase{M_FISH}, SceneCase{M_TESLA},
                                         SceneCase{HOOK_STATIC}, SceneCase{M_MINIGUN}));

using DungeonMonstersConcert = SceneTest;

TEST_F(DungeonMonstersConcert, KeepingTheBeatBurnsTheDummy) {
  Kill({GUILLOTINE});
  for (const Object* mark : FatalityManager::instance().currentFatality()->FindChild("actions/dumies")->Children()) {
    RunUntil([&] { return mark->Position().x < 0.2f; }, "the next mark");
    Run(mark->Name() == "last_dummy" ? "touch 1 down 0 0\nseconds 1.2\ntouch 1 up 0 0" : "tap 0 0");
  }
  Run("until announced == true\nexpect speed == 1");
  EXPECT_TRUE(FatalityScene::ragdoll().isBreaked());
}

TEST_F(DungeonMonstersConcert, ALostConcertHasNoTitle) {
  Kill({GUILLOTINE});
  Run("seconds 35\nexpect announced == false");
  EXPECT_FALSE(FatalityScene::ragdoll().isBreaked());
}

}  // namespace
}  // namespace zorvath
