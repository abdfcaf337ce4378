// Whatever a weapon shows, built or in play, is on a layer that the room's view draws: a picture that takes its body's
// layer, such as that of casings or of projectiles that hit each other, is never seen.

#include <set>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/grid/building_test.h"

namespace zorvath {
namespace {

class WeaponPictures : public BuildingTest {
 protected:
  // Names what is live and left out of the view, once each.
  void LookForUnseen(std::string_view when) {
    const LayerMask seen = Camera::Main().Layers();
    for (const Drawable* drawn : Drawable::Live()) {
      const Object& object = drawn->object();
      if (seen.Contains(object.GetLayer()) || !m_reported.insert(object.Path()).second) continue;
      ADD_FAILURE() << object.Path() << " on " << object.GetLayer().Name() << " " << when;
    }
  }

 private:
  std::set<std::string> m_reported;
};

TEST_F(WeaponPictures, EveryWeaponOfEachRoomIsSeenWhileBuiltAndInPlay) {
  constexpr int BUILT_FRAMES = 5, PLAYED_FRAMES = 120;

  int tried = 0;
  for (const int mode : {GameMode::M_SANDBOX, GameMode::M_DUNGEON, GameMode::M_DESERT}) {
    Run(Format("menu\nmode {}", mode));
    for (int type = 0; type < TOTAL_WEAPONS; ++type) {
      if (!WeaponTable::IsPlaceable(type)) continue;
      // In the first zone that takes it.
      for (const Spot& spot : SPOTS) {
        if (!PlaceAlone(type, spot)) continue;
        ++tried;

        const std::string what = Format("with weapon {} on the {} in mode {}", type, spot.zone, mode);
        for (int frame = 0; frame < BUILT_FRAMES; ++frame) {
          RunFrames(1);
          LookForUnseen("built, " + what);
        }
        Run("play");
        for (int frame = 0; frame < PLAYED_FRAMES && Game::state() == GameState::play; ++frame) {
          RunFrames(1);
          LookForUnseen("in play, " + what);
        }
        if (Game::state() != GameState::build) Run("stop");
        break;
      }
    }
  }
  grid().DoCLearAllSilent();
  // The sandbox and the desert take every lab weapon, and the dungeon its own too.
  EXPECT_GT(tried, 150);
}

}  // namespace
}  // namespace zorvath
