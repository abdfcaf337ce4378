/*
 * Follows a round from the drop to its end and checks what the player sees of it: the blinking
 * stop button and the floating damage numbers. Both are read from the live interface objects, so
 * hidden ones are passed over.
 */
#include "dummy_test.h"
#include "engine/animation/animator.h"
#include "engine/text/world_text.h"
#include "game/gui/damages_manager.h"
#include "game/gui/gui_manager.h"
#include "game/gui/ingame_gui.h"
#include "game/gui/start_game_button.h"

namespace zorvath {
namespace {

class DummyRound : public DummyTest {
 protected:
  // The end of a round shows as a blinking stop button.
  static bool HasEnded() {
    for (auto* button : GUIManager::instance().GetIngameGUI().object().GetAllBelow<StartGameButton>()) {
      if (button->IsLive() && button->Get<Animator>().GetBool("blink")) return true;
    }
    return false;
  }
  static std::vector<std::string> FloatingNumbers() {
    std::vector<std::string> numbers;
    for (const WorldText* text : DamagesManager::instance().object().GetAllBelow<WorldText>()) {
      if (text->IsLive()) numbers.push_back(text->GetText());
    }
    // Sorted as text, so the result does not depend on the order of the objects.
    std::ranges::sort(numbers);
    return numbers;
  }
};

TEST_F(DummyRound, EndsTwoSecondsAfterTheLastHitOrMovement) {
  Hover();
  // The push ends 1.7 seconds before the first check, so the round still runs. Half a second later
  // it is 2.2 seconds, past the limit of two.
  Run("seconds 1.5\nhit 1 1 6\nseconds 1.5\npush-dummy 1 0\nseconds 0.2\npush-dummy 0 0\nseconds 1.7");
  EXPECT_FALSE(HasEnded());
  RunSeconds(0.5f);
  EXPECT_TRUE(HasEnded());
}

TEST_F(DummyRound, EndsSoonAfterAPlainDropHoweverLongItWaited) {
  // The five seconds spent before play must not count as time without a hit.
  Run("skip-tutorials\nmode 1\nseconds 5\nplay\nseconds 2");
  EXPECT_FALSE(HasEnded());
  RunUntil(HasEnded, "the round to end", 5);
}

TEST_F(DummyRound, ABurstOfHitsIsShownAsItsFirstAndThenTheSumOfTheRest) {
  Hover();
  Run("seconds 1\nhit 1 100 6\nframes 3\nhit 1 200 6\nframes 3\nhit 1 40 6\nframes 11");
  // The first hit shows alone as 100, and the two close behind it are joined: 200 + 40 = 240.
  EXPECT_EQ(FloatingNumbers(), (std::vector<std::string>{"100", "240"}));
}

TEST_F(DummyRound, AWeaponStuckToTheDummyOutlivesIt) {
  Run("skip-tutorials\nmode 4\nplace 62 floor 8 -4.3\nplay");
  // The reference turns false if the mine is destroyed, which would happen if it went along with
  // the head it hangs on.
  const Ref<Object> mine = Object::Named("dungeon_mine(Clone)");
  mine->SetParent(&Part(T_HEAD).object());
  Run("stop");
  EXPECT_TRUE(mine);
}

}  // namespace
}  // namespace zorvath
