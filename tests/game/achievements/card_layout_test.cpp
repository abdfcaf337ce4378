/*
 * Puts the title and description of each offered achievement into one real card, and checks that
 * the shaped text fits and finds all its glyphs.
 */
#include "engine/ui/text.h"
#include "game/achievements/base_achievement.h"
#include "game/core/game_mode.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

using CardLayout = EngineTest;

TEST_F(CardLayout, EveryTitleAndDescriptionFits) {
  Object& card = Spawn("{Canvas: {}, children: {card: {extends: achievements/card}}}").Child("card");
  const auto expectFits = [&](const char* path, const std::string& words) {
    Text& text = card.Child(path).Get<Text>();
    text.SetText(words);
    EXPECT_TRUE(text.Shaped().fits && text.Shaped().hasAllGlyphs) << words;
  };
  for (int mode : {GameMode::M_LAB_STORY, GameMode::M_DUNGEON, GameMode::M_HAND}) {
    for (int number : BaseAchievement::OrderOf(mode)) {
      // Slot 0 serves for all numbers, since only the texts are read.
      const BaseAchievement achievement = BaseAchievement::CreateByNumber(number, 0);
      expectFits("body/caption", achievement.name());
      expectFits("body/description2_bg/description", achievement.description());
    }
  }
}

}  // namespace
}  // namespace zorvath
