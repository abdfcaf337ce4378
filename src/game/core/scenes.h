#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

// The program boots through LOGO and BASE into MAIN_MENU. A mode starts with BUILDING; after that GAME and EMPTY only
// switch play on and off, round the room's objects.
namespace scenes {
constexpr const char* LOGO = "logo";
constexpr const char* BASE = "base_scene";
constexpr const char* MAIN_MENU = "main_menu";
constexpr const char* BUILDING = "building_scene_new";
constexpr const char* GAME = "game_scene";
constexpr const char* EMPTY = "empty_scene";
}  // namespace scenes

// Boots the game's services, and keeps every root of its scene for the whole run.
class BaseScene : public Component, public Single<BaseScene> {
 public:
  // Marks every root that exists now to survive scene loads, and returns them.
  static std::vector<Ref<Object>> KeepAllRoots();
  // Destroys whatever did not come with this scene, survivors too.
  void DestroyLaterRoots() const;

  void OnCreate() override;
  void Start() override;

 private:
  std::vector<Ref<Object>> m_permanentRoots;
};

}  // namespace zorvath
