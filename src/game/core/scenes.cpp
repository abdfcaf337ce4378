/*
 * Boots the game from its base scene and holds the small components that scenes use to lead on,
 * start play or slow time. BaseScene first clears the state of the previous run and loads the save
 * in OnCreate; then Start records its own roots and adds the main menu. That record is what
 * DestroyLaterRoots later compares the living roots with.
 */
#include "game/core/scenes.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/achievements/achievement_rule.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/localization.h"
#include "game/core/save/data_folder.h"
#include "game/core/weapon_levels.h"

namespace zorvath {
namespace {

// Gathers refs into a list of its own, so callers mark or destroy objects without walking the
// world's list meanwhile.
std::vector<Ref<Object>> Roots() {
  std::vector<Ref<Object>> roots;
  for (const auto& object : World::instance().Objects()) {
    if (!object->Parent()) roots.emplace_back(*object);
  }
  return roots;
}

// Leads on to another scene as soon as its own has started.
class SceneLoader : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_scene, m_additive); }

  void Start() override {
    if (m_additive) {
      World::instance().AddScene(m_scene);
    } else {
      World::instance().LoadScene(m_scene);
    }
  }

 private:
  std::string m_scene;
  bool m_additive = false;
};

// Starts play when the game scene has loaded.
class StartGameScript : public Component {
 public:
  void Start() override { Game::instance().StartGame(); }
};

// Slows the scene that it is put in to a crawl, for studying an effect.
class VelkinScene : public Component {
 public:
  void Start() override { Time::SetScale(0.1f); }
};

}  // namespace

REGISTER_COMPONENT(BaseScene);
REGISTER_COMPONENT(SceneLoader);
REGISTER_COMPONENT(StartGameScript);
REGISTER_COMPONENT(VelkinScene);

std::vector<Ref<Object>> BaseScene::KeepAllRoots() {
  std::vector<Ref<Object>> roots = Roots();
  for (const Ref<Object>& root : roots) root->SurviveSceneLoads();
  return roots;
}

// Relies on the list that Start fills: before that nothing would match, and every root would go,
// this scene's own included.
void BaseScene::DestroyLaterRoots() const {
  for (const Ref<Object>& root : Roots()) {
    if (std::find(m_permanentRoots.begin(), m_permanentRoots.end(), root) == m_permanentRoots.end()) root->Destroy();
  }
}

// The order matters: the resets come before GameSave::Load, or they would wipe what it has just
// read.
void BaseScene::OnCreate() {
  GameMode::Reset();
  Game::SetState(GameState::build);
  Localization::ChooseStartingLanguage();
  WeaponLevels::SetWeaponLevels({});
  AchievementRule::ForgetAll();
  GameSave::Reset();
  RemoveLeftoverTemporaries(DataFolder());
  GameSave::Load();
}

void BaseScene::Start() {
  // Must come before the menu is added, or the menu's roots could be counted as permanent and
  // outlive DestroyLaterRoots.
  m_permanentRoots = KeepAllRoots();
  Input::instance().SetMultiTouch(false);
  World::instance().AddScene(scenes::MAIN_MENU);
}

}  // namespace zorvath
