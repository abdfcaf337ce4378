// What a player keeps from one run of the game to the next.

#include <numeric>

#include "engine/scene/world.h"
#include "game/achievements/gui_achievement.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/save/game_data.h"
#include "play/commands.h"
#include "play/report.h"

namespace zorvath {
namespace {

Json UpgradesBought() {
  const std::vector<int>& upgrades = GameSave::gameData().m_upgrades;
  return std::reduce(upgrades.begin(), upgrades.end());
}

// The numbers of the achievements on the cards of the top bar, from the left.
Json Cards() {
  Json numbers = Json::array();
  for (const auto& object : World::instance().Objects()) {
    const auto* card = object->TryGet<GUIAchievement>();
    if (card && object->IsActive() && card->achievement()) numbers.push_back(card->achievement()->number());
  }
  return numbers;
}

Json Unlocked() { return std::ranges::count(GameSave::gameData().m_openedWeaponsStory, true); }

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
    {"cards", Cards},
    {"unlocked", Unlocked},
};

}  // namespace
}  // namespace zorvath
