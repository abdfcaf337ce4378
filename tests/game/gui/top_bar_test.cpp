/*
 * Checks which achievement cards the top bar shows, in what order, and which label stands there in
 * modes without cards. The fixture only skips the tutorials, so each test enters its mode before
 * it looks at the bar.
 */
#include "game/achievements/gui_achievement.h"
#include "game/gui/gui_manager.h"
#include "game/gui/localized_text.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

class TopBar : public PlayTest {
 protected:
  TopBar() { Run("skip-tutorials"); }

  static Object& At(std::string_view path) { return GUIManager::instance().Child("BaseGUI_mobile").Child(path); }
  static GUIAchievement& Card(int number) { return At(Format("achievement_{}", number)).Get<GUIAchievement>(); }
  // The numbers that the cards show, from the left.
  static std::vector<int> Shown() {
    std::vector<const GUIAchievement*> cards;
    for (int number = 1; number <= 3; ++number) {
      if (Card(number).object().IsActive() && Card(number).achievement()) cards.push_back(&Card(number));
    }
    // Sorted by place on screen, because a card's object number need not match its place in the
    // row.
    std::ranges::sort(cards, {}, [](const GUIAchievement* card) { return card->object().Position().x; });
    std::vector<int> shown;
    for (const GUIAchievement* card : cards) shown.push_back(card->achievement()->position() + 1);
    return shown;
  }
  // Gives the object number, 1 to 3, of the card with this one-based list position, or 0 if none
  // holds it.
  static int Holding(int position) {
    for (int number = 1; number <= 3; ++number) {
      if (Card(number).achievement() && Card(number).achievement()->position() + 1 == position) return number;
    }
    return 0;
  }
};

TEST_F(TopBar, CardsReadInTheOrderOfTheListWhicheverIsEarnedFirst) {
  Run("mode 1\nseconds 1");
  ASSERT_EQ(Shown(), (std::vector{1, 2, 3}));
  // The next unused number joins on the right: with 2, 3, 4 showing, earning 3 leaves 2, 4 and
  // brings 5.
  for (const auto& [earned, shown] : {std::pair{1, std::vector{2, 3, 4}}, {3, {2, 4, 5}}, {2, {4, 5, 6}}}) {
    SCOPED_TRACE(earned);
    Card(Holding(earned)).ForceComplete();
    Run("seconds 4");
    EXPECT_EQ(Shown(), shown);
  }
}

TEST_F(TopBar, EveryModeWithoutCardsNamesItself) {
  for (auto [mode, label] : {std::pair{2, "sandbox"}, {3, "desert"}, {6, "master"}, {1, ""}, {4, ""}, {5, ""}}) {
    SCOPED_TRACE(mode);
    Run(Format("mode {}\nseconds 0.5", mode));
    const Object& shown = At("sandbox");
    // A hidden label counts as an empty key.
    EXPECT_EQ(shown.IsActive() ? shown.Child("Text").Get<LocalizedText>().Key() : "", label);
    Run("menu");
  }
}

}  // namespace
}  // namespace zorvath
