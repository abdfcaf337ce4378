// What a player keeps from one run of the game to the next.

#include <numeric>

#include "game/achievements/gui_achievement.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/save/game_data.h"
#include "game/gui/base_gui.h"
#include "game/gui/gui_manager.h"
#include "play/commands.h"
#include "play/report.h"

namespace zorvath {
namespace {

Json UpgradesBought() {
  const std::vector<int>& upgrades = GameSave::gameData().m_upgrades;
  return std::reduce(upgrades.begin(), upgrades.end());
}

Json Unlocked() { return std::ranges::count(GameSave::gameData().m_openedWeaponsStory, true); }

// The numbers of the achievements that the top bar's cards ask for, as their texts are keyed; 0 for an empty card.
Json Cards() {
  const GUIManager* gui = GUIManager::TryInstance();
  if (!gui) return {};
  Json cards = Json::array();
  for (Object* child : gui->GetBaseGUI().object().Children()) {
    const auto* card = child->TryGet<GUIAchievement>();
    if (!card || !child->IsActive()) continue;
    cards.push_back(card->achievement() ? card->achievement()->number() : 0);
  }
  return cards;
}

const Commands PROGRESS_COMMANDS{
    {"restart", [](Play& play, Arguments&) { play.Restart(); }},
};

const Report PROGRESS_KEYS{
    // The armory has a tutorial of its own.
    {"tutorial",
     []() -> Json {
       return GameMode::IsHandMode() ? GameSave::GetArmoryTutorialProgress() : GameSave::GetTutorialProgress();
     }},
    {"upgrades", UpgradesBought},
    {"unlocked", Unlocked},
    {"cards", Cards},
};

}  // namespace
}  // namespace zorvath
