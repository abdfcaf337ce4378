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
  // The first zone that takes a weapon; a pair's second part goes beside the first.
  constexpr std::pair<std::string_view, Vec2> SPOTS[] = {
      {"floor", {-4, -4.5f}},  {"left", {-9.6f, -1}},   {"right", {9.6f, -1}},
      {"ceiling", {-5, 4.2f}}, {"centre", {-4, -0.5f}}, {"block", {-4.2f, 0}},
  };
  constexpr Vec2 PARTNER_SHIFT{6, 0};
  constexpr int BUILT_FRAMES = 5, PLAYED_FRAMES = 120;

  int tried = 0;
  for (const int mode : {GameMode::M_SANDBOX, GameMode::M_DUNGEON, GameMode::M_DESERT}) {
    Run(Format("menu\nmode {}", mode));
    for (int type = 0; type < TOTAL_WEAPONS; ++type) {
      if (!WeaponTable::IsPlaceable(type)) continue;
      for (const auto& [zone, at] : SPOTS) {
        grid().DoCLearAllSilent();
        if (zone == "block") Run("place 11 centre -5 0");
        Run(Format("try place {} {} {} {}", type, zone, at.x, at.y));
        if (IsWeaponHasSecondPart(type)) {
          const Vec2 partner = at + (zone == "left" || zone == "right" ? Vec2{0, 3.5f} : PARTNER_SHIFT);
          Run(Format("try place {} {} {} {}", type, zone, partner.x, partner.y));
        }
        grid().TrySellSelectedWeapon();
        if (Count() == (zone == "block" ? 1 : 0)) continue;
        ++tried;

        const std::string what = Format("with weapon {} on the {} in mode {}", type, zone, mode);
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
