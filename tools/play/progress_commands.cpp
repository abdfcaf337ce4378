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

// What the top bar's cards show, in their order: each achievement's number, as its texts are keyed, or how far it has
// come, from 0 to 1. An empty card is 0.
template <typename Read>
Json OfCards(Read read) {
  const GUIManager* gui = GUIManager::TryInstance();
  if (!gui) return {};
  Json cards = Json::array();
  for (Object* child : gui->GetBaseGUI().object().Children()) {
    const auto* card = child->TryGet<GUIAchievement>();
    if (!card || !child->IsActive()) continue;
    cards.push_back(card->achievement() ? read(*card->achievement()) : Json(0));
  }
  return cards;
}

Json Cards() {
  return OfCards([](const BaseAchievement& achievement) -> Json { return achievement.number(); });
}

Json CardProgress() {
  return OfCards([](const BaseAchievement& achievement) -> Json { return achievement.GetGrogress(); });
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
    {"card_progress", CardProgress},
};

}  // namespace
}  // namespace zorvath
