// What a player keeps from one run of the game to the next.

#include <algorithm>
#include <numeric>

#include "engine/scene/world.h"
#include "game/achievements/base_achievement.h"
#include "game/achievements/gui_achievement.h"
#include "game/core/game.h"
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

// The achievements on the cards of the top bar, from the left: their numbers, or how far each has got, 0 to 1.
template <class Read>
Json OfCards(Read read) {
  Json values = Json::array();
  for (const auto& object : World::instance().Objects()) {
    const auto* card = object->TryGet<GUIAchievement>();
    if (card && object->IsActive() && card->achievement()) values.push_back(read(*card->achievement()));
  }
  return values;
}

Json Unlocked() { return std::ranges::count(GameSave::gameData().m_openedWeaponsStory, true); }

AchievementSlots SlotsOf(int mode) {
  switch (mode) {
    case GameMode::M_LAB_STORY: return LAB_SLOTS;
    case GameMode::M_DUNGEON: return DUNGEON_SLOTS;
    case GameMode::M_HAND: return HAND_SLOTS;
    default: Fail("mode {} has no achievements", mode);
  }
}

// At the main menu: saves every achievement that comes before NUMBER in MODE's list as done, so that NUMBER is the
// first card there.
void ComeUpTo(Play&, Arguments& arguments) {
  if (Game::TryInstance()) Fail("this needs the main menu");
  const int mode = arguments.Int();
  const int number = arguments.Int();
  const AchievementSlots slots = SlotsOf(mode);
  const std::span<const int> order = BaseAchievement::OrderOf(mode);
  const auto found = std::ranges::find(order, number);
  if (found == order.end()) Fail("achievement {} is not in the list of mode {}", number, mode);
  const int position = static_cast<int>(found - order.begin());
  for (int slot = slots.first; slot < slots.first + position; ++slot) GameSave::CompleteAchievement(slot);
  if (!GameSave::Save()) Fail("the progress file could not be written");
}

// Each achievement of the mode's list, by its number: whether it is done.
Json Earned() {
  if (!Game::TryInstance()) return {};
  const int mode = GameMode::GetGameMode();
  const std::span<const int> order = BaseAchievement::OrderOf(mode);
  if (order.empty()) return {};
  Json earned = Json::object();
  for (int position = 0; position < static_cast<int>(order.size()); ++position)
    earned[std::to_string(order[position])] = GameSave::IsAchievementCompleted(SlotsOf(mode).first + position);
  return earned;
}

const Commands PROGRESS_COMMANDS{
    {"restart", [](Play& play, Arguments&) { play.Restart(); }},
    {"come-up-to", ComeUpTo},
};

const Report PROGRESS_KEYS{
    // The armory has a tutorial of its own.
    {"tutorial",
     []() -> Json {
       return GameMode::IsHandMode() ? GameSave::GetArmoryTutorialProgress() : GameSave::GetTutorialProgress();
     }},
    {"upgrades", UpgradesBought},
    {"cards", [] { return OfCards([](const BaseAchievement& card) { return card.number(); }); }},
    {"card_progress", [] { return OfCards([](const BaseAchievement& card) { return card.GetGrogress(); }); }},
    {"unlocked", Unlocked},
    {"earned", Earned},
};

}  // namespace
}  // namespace zorvath
