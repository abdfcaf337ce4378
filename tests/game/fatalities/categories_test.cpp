#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "support/finishing_scene.h"

namespace zorvath {
namespace {

// The first tap misses the machine, which stands on either side of the trunk.
constexpr auto PULL_THE_ARM = "seconds 6\ntap 0 3.5\ntap -7 -2\ntap -3.5 -2\ntap 3.5 -2\ntap 7 -2";
constexpr auto ENTER_THE_ARROWS = "seconds 1\nkey up\ntap -6.5 -2.2\nkey down\nkey left\nkey right\ntap 8 -1.2";

INSTANTIATE_TEST_SUITE_P(Categories, FinishingScene,
                         testing::Values(SceneCase{CUPCAKEALITY}, SceneCase{ELEMENTALITY}, SceneCase{EXPLOSIONALITY},
                                         SceneCase{FUNALITY}, SceneCase{.killer = FIREGUNALITY, .input = PULL_THE_ARM},
                                         SceneCase{.killer = COLDWEAPONALITY, .input = ENTER_THE_ARROWS}));

using CategoriesScene = SceneTest;

TEST_F(CategoriesScene, AWrongArrowEndsTheGame) {
  Kill({COLDWEAPONALITY});
  Run("seconds 1\nkey down");
  Run(ENTER_THE_ARROWS);
  Run("seconds 8\nexpect announced == false");
}

TEST_F(CategoriesScene, APlanetFollowsTheFinger) {
  Kill({EXPLOSIONALITY});
  Run("until announced == true\nseconds 2");
  const Object& earth = *FatalityManager::instance().currentFatality()->FindChild("planets/earth");
  Run(Format("touch 1 down {} {}\nframes 2\ntouch 1 move 0 2\nseconds 2", earth.Position().x, earth.Position().y));
  EXPECT_LT(Distance(earth.Position(), {0, 2}), 0.5f);
}

}  // namespace
}  // namespace zorvath
