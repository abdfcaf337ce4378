/*
 * Checks how achievements are handed out per game mode: what a finished mode has paid, which
 * numbers have texts, and which open slots become the next achievements. Each test marks slots as
 * completed in the save, chooses a mode where that matters, and then asks BaseAchievement. Create
 * takes no argument, so the mode, the save and the place reached in the order are state shared
 * between calls.
 */
#include "game/achievements/base_achievement.h"

#include <set>

#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/localization.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

using AchievementOrder = EngineTest;
using Reward = BaseAchievement::Reward;

// The range is half-open: {10, 3} completes slots 10, 11 and 12.
void CompleteAll(AchievementSlots slots) {
  for (int i = 0; i < slots.count; ++i) GameSave::CompleteAchievement(slots.first + i);
}

// Saved games depend on these totals.
TEST_F(AchievementOrder, AFinishedModeHasPaidWhatItAlwaysHas) {
  CompleteAll({0, ACHIEVEMENT_SLOTS});
  EXPECT_EQ(BaseAchievement::EarnedDollars(GameMode::M_LAB_STORY), (118 - 31) * 170);
  EXPECT_EQ(BaseAchievement::EarnedDollars(GameMode::M_DUNGEON), (78 - 24) * 190 + 20 * 250);
  EXPECT_EQ(BaseAchievement::EarnedDollars(GameMode::M_HAND), 76 * 100);
  EXPECT_EQ(BaseAchievement::EarnedDollars(GameMode::M_MASTER), 0);
}

TEST_F(AchievementOrder, ExactlyTheOfferedNumbersHaveTexts) {
  std::set<int> offered;
  for (int mode : {GameMode::M_LAB_STORY, GameMode::M_DUNGEON, GameMode::M_HAND}) {
    const auto order = BaseAchievement::OrderOf(mode);
    EXPECT_EQ(std::set(order.begin(), order.end()).size(), order.size()) << "a number twice in mode " << mode;
    offered.insert(order.begin(), order.end());
  }
  // Compares in both directions, so a text for a number that no mode offers fails just like an
  // offered number without one.
  for (int number = 1; number <= 323; ++number) {
    EXPECT_EQ(Localization::HasText(fmt::format("ach_{}", number)), offered.contains(number)) << number;
    EXPECT_EQ(Localization::HasText(fmt::format("ach_{}_description", number)), offered.contains(number)) << number;
  }
}

TEST_F(AchievementOrder, HandsOutTheOpenSlotsOfTheModeAndThenNone) {
  GameMode::SetGameMode(GameMode::M_DUNGEON);
  // Offsets 0 to 75 and 79 to 97 are closed, which leaves 76 to 78 open: slots 194 to 196, as the
  // dungeon starts at 118.
  CompleteAll({DUNGEON_SLOTS.first, 76});
  CompleteAll({DUNGEON_SLOTS.first + 79, 19});
  BaseAchievement::InitNEXT_IDForDungeon();

  const std::tuple<int, int, Reward> expected[] = {
      {224, 194, {BaseAchievement::COINS, 190}},
      {154, 195, {BaseAchievement::CRYSTALS, 1}},
      {205, 196, {BaseAchievement::COINS, 250}},
  };
  for (const auto& [number, slot, reward] : expected) {
    const auto next = BaseAchievement::Create();
    ASSERT_TRUE(next);
    EXPECT_EQ(std::tuple(next->number(), next->slot(), next->reward()), std::tuple(number, slot, reward));
  }
  EXPECT_FALSE(BaseAchievement::Create());
}

TEST_F(AchievementOrder, NoModeHandsOutTheLabsSlotsButTheLab) {
  // Nothing is completed here, so the lab has plenty to give to a mode that wrongly drew on it.
  BaseAchievement::InitNEXT_IDForLab();
  for (int mode :
       {GameMode::M_SANDBOX, GameMode::M_DESERT, GameMode::M_DUNGEON, GameMode::M_HAND, GameMode::M_MASTER}) {
    GameMode::SetGameMode(mode);
    EXPECT_FALSE(BaseAchievement::Create()) << mode;
  }
}

}  // namespace
}  // namespace zorvath
