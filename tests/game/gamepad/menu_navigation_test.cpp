#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/user_interface.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

// The menus move their selection along the neighbours themselves, so the arrow keys leave it where it is.
class MenuNavigation : public PlayTest {
 protected:
  static Control& ControlAt(std::string_view parent, std::string_view path) {
    return Object::Find(parent)->FindChild(path)->Get<Control>();
  }
  Control* StepFrom(Control& control, Key key) {
    UserInterface::instance().Select(&control);
    Input::instance().FeedKey(key, true);
    RunFrames(1);
    Input::instance().FeedKey(key, false);
    RunFrames(1);
    return UserInterface::instance().Selected();
  }
};

TEST_F(MenuNavigation, TheArrowKeysDoNotMoveThroughTheMenusButtons) {
  Control& play = ControlAt("mainMenuButtons", "play");
  ASSERT_TRUE(play.Neighbour(Side::right)) << "the neighbours stay for the pad";
  EXPECT_EQ(StepFrom(play, Key::right), &play);

  Run("click option\nseconds 1");
  auto& volume = static_cast<Slider&>(ControlAt("general_row", "allSound"));
  const float before = volume.Value();
  EXPECT_EQ(StepFrom(volume, Key::down), &volume);
  EXPECT_EQ(StepFrom(volume, Key::left), &volume);
  EXPECT_LT(volume.Value(), before) << "a slider still takes left and right";
}

class PadMenu : public PlayTest {
 protected:
  PadMenu() : PlayTest({.features = {"gamepad"}}) {}
};

// Held on a slider, the pad's d-pad waits 0.1 s before each step, and asks for the next in the frame after it: a step
// every fourth frame, the first in the third.
TEST_F(PadMenu, ASliderStepsEveryFourthFrameWhileTheDPadIsHeld) {
  Run("click option\nseconds 1\naxis leftX 0.5\naxis leftX 0\nseconds 0.2");
  auto& volume = static_cast<Slider&>(Object::Find("general_row")->FindChild("allSound")->Get<Control>());
  UserInterface::instance().Select(&volume);
  volume.SetValue(0);
  Run("axis dpadX 1");
  std::vector<int> steps;
  float value = volume.Value();
  for (int frame = 1; frame <= 12; ++frame) {
    RunFrames(1);
    if (volume.Value() != value) steps.push_back(frame);
    value = volume.Value();
  }
  Run("axis dpadX 0");
  EXPECT_EQ(steps, (std::vector<int>{3, 7, 11}));
}

// The pad's controls show one page at a time, its name between the bumpers' marks; the right bumper on the last page
// changes nothing.
TEST_F(PadMenu, TheControlsPageShowsOnePageAndItsNameAtATime) {
  Run("click option\nseconds 1\nclick controller\nseconds 1");
  const Object& panel = *Object::Find("controls")->FindChild("panel");
  const auto shown = [&panel](std::string_view group, std::initializer_list<const char*> names) {
    std::string on;
    for (const char* name : names) on += panel.Child(group).Child(name).IsSwitchedOn() ? name : "-";
    return on;
  };
  const auto pages = [&] {
    return shown("history", {"0", "1", "2"}) + " " + shown("lines", {"building", "test", "menu"});
  };
  EXPECT_EQ(pages(), "0-- building--");
  for (const char* expected : {"-1- -test-", "--2 --menu", "--2 --menu"}) {
    Run("pad RB\nseconds 0.2");
    EXPECT_EQ(pages(), expected);
    EXPECT_TRUE(panel.Child("history/lb").IsSwitchedOn() && panel.Child("history/rb").IsSwitchedOn());
  }
}

}  // namespace
}  // namespace zorvath
