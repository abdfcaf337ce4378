/*
 * Feeds touches, keys and text to Input and checks how buttons, toggles, sliders, lists and text
 * fields answer. Points are given in canvas units and turned into screen points by
 * Canvas::ToScreen, as the two differ here. Input that is fed takes effect when frames run, so
 * Drag, Tap and Press run some before they return, and a test can check the outcome straight
 * after.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/user_interface.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

// A paused game on a screen of another size and shape than the canvas.
class Controls : public EngineTest {
 protected:
  Controls() {
    m_engine->SetScreenSize({1024, 768});
    Time::SetScale(0);
  }

  template <class T>
  T& Add(const std::string& yaml) {
    return Spawn(yaml, m_canvas.get()).Get<T>();
  }
  // The finger goes from one point to the other in a single move, with frames run before and after
  // it so that the press, the move and the release are seen apart.
  void Drag(Vec2 from, Vec2 to) {
    Input::instance().FeedTouchDown(0, Canvas::ToScreen(from));
    RunFrames(1);
    Input::instance().FeedTouchMove(0, Canvas::ToScreen(to));
    RunFrames(10);
    Input::instance().FeedTouchUp(0, Canvas::ToScreen(to));
    RunFrames(2);
  }
  void Tap(Vec2 point) { Drag(point, point); }
  void Tap(const Control& control) { Tap(Canvas::FromScreen(UserInterface::instance().ScreenPointOf(control))); }
  void Press(Key key) {
    // Press and release are both fed before a frame runs, so a key that is down and up within one
    // frame must still count.
    Input::instance().FeedKey(key, true);
    Input::instance().FeedKey(key, false);
    RunFrames(2);
  }

  Ref<Object> m_canvas = Spawn("Canvas: {}");
};

TEST_F(Controls, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
  auto& button = Add<Button>("{position: [600, 300], Button: {size: [200, 80]}}");
  int clicks = 0;
  button.clicked.Subscribe(button, [&] { ++clicks; });

  Drag({600, 300}, {0, 0});
  Drag({0, 0}, {600, 300});
  button.SetInteractable(false);
  Tap({600, 300});
  EXPECT_EQ(clicks, 0);

  button.SetInteractable(true);
  // The button reaches from 500 to 700 and from 260 to 340, so both ends are on it and the drag
  // counts as one click.
  Drag({510, 270}, {690, 330});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.IsHovered()) << "a lifted finger does not hover";
}

TEST_F(Controls, ThePressThatClosesAControlStillCountsAsOverIt) {
  auto& button = Add<Button>("Button: {size: [200, 80]}");
  button.clicked.Subscribe(button, [&] { button.object().SetActive(false); });
  Input::instance().FeedTouchDown(0, Canvas::ToScreen({0, 0}));
  Input::instance().FeedTouchUp(0, Canvas::ToScreen({0, 0}));
  RunFrames(2);
  EXPECT_FALSE(button.IsLive());
  EXPECT_TRUE(UserInterface::instance().IsPointerOverControl());
  RunFrames(1);
  EXPECT_FALSE(UserInterface::instance().IsPointerOverControl());
}

TEST_F(Controls, TellWhyTheyCannotBeReached) {
  // Later siblings lie above earlier ones. A Text does not cover what is under it, an Image does
  // so here with blocks set, and a plain Control does even if its parent is far smaller than
  // itself.
  const std::pair<const char*, Reach> cases[] = {
      {"children: {it: {Button: {size: 80}}, badge: {Text: {size: 80}}}", Reach::reachable},
      {"children: {it: {active: false, Button: {size: 80}}}", Reach::hidden},
      {"{Group: {opacity: 0}, children: {it: {Button: {size: 80}}}}", Reach::hidden},
      {"{Mask: {size: 100}, children: {it: {position: [200, 0], Button: {size: 80}}}}", Reach::hidden},
      {"children: {it: {Button: {size: 80, interactable: false}}}", Reach::disabled},
      {"children: {it: {Button: {size: 80}}, lid: {Image: {size: 200, blocks: true}}}", Reach::covered},
      {"children: {it: {Button: {size: 80}}, frame: {Image: {size: 10}, children: {lid: {Control: {size: 200}}}}}",
       Reach::covered},
      {"children: {it: {Button: {size: 80}}, box: {children: {frame: {Image: {size: 10}, children: {lid: {Control: "
       "{size: 200}}}}}}}",
       Reach::covered},
      {"children: {it: {Group: {onTop: true}, Button: {size: 80}}, lid: {Control: {size: 200}}}", Reach::reachable},
      {"children: {it: {position: [1000, 0], Button: {size: 80}}}", Reach::offScreen},
  };
  for (const auto& [yaml, reach] : cases) {
    Object& screen = Spawn(yaml, m_canvas.get());
    EXPECT_EQ(UserInterface::instance().ReachOf(screen.Child("it").Get<Button>()), reach) << yaml;
    // Hidden so that its lid does not cover the next case's button.
    screen.SetActive(false);
  }
}

TEST_F(Controls, ASliderFollowsTheFingerPastItsEndsAndTheKeys) {
  auto& slider = Add<Slider>("{scale: 2, Slider: {size: [200, 80], min: 10, max: 20}}");
  Tap({100, 0});
  // Scaled by 2 the slider is 400 wide, from -200 to 200, so a tap at 100 is at three quarters: 10
  // + 0.75 * 10 = 17.5.
  EXPECT_NEAR(slider.Value(), 17.5f, 0.01f);
  Drag({0, 0}, {-800, 400});
  EXPECT_EQ(slider.Value(), 10);
  slider.Select();
  Press(Key::right);
  EXPECT_EQ(slider.Value(), 11);
}

TEST_F(Controls, TheSelectionFollowsLinksToUsableNeighbours) {
  Object& menu = Spawn(R"(
children:
  a: {Toggle: {down: ../b}}
  b: {Toggle: {down: ../c}}
  c: {Toggle: {interactable: false}})",
                       m_canvas.get());
  menu.Child("a").Get<Toggle>().Select();
  // The key up has no link to follow, and the second down would reach c, which is not
  // interactable, so the selection ends on b and enter turns it on.
  for (Key key : {Key::up, Key::down, Key::down, Key::enter}) Press(key);
  EXPECT_TRUE(menu.Child("b").Get<Toggle>().IsOn());
  menu.SetActive(false);
  EXPECT_EQ(UserInterface::instance().Selected(), nullptr);
}

TEST_F(Controls, DraggingAnOpenListScrollsItAndOnlyATapChooses) {
  auto& dropdown = Add<Dropdown>("{extends: gui/kit/dropdown, position: [0, 400]}");
  dropdown.SetOptions({"a", "b", "c", "d", "e", "f", "g", "h"});
  auto& view = dropdown.Child("list/box/view").Get<ScrollView>();
  Tap(dropdown);
  auto& last = view.Contents().Child("7").Get<Button>();
  EXPECT_EQ(UserInterface::instance().ReachOf(last), Reach::hidden);

  Drag({0, 20}, {0, 500});
  ASSERT_TRUE(dropdown.IsOpen());
  Tap(last);
  EXPECT_EQ(dropdown.Value(), 7);
  EXPECT_EQ(dropdown.Child("Label").Get<Text>().GetText(), "h");
  EXPECT_FALSE(dropdown.IsOpen());

  view.ScrollTo(0);
  Tap(dropdown);
  EXPECT_EQ(UserInterface::instance().ReachOf(last), Reach::reachable) << "it opens at the current choice";
  Tap({-800, -400});
  EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(Controls, AFieldCountsCharactersNotBytesAndListensOnlyWhileSelected) {
  auto& field = Add<TextField>("{extends: gui/kit/text_field, with: {maxLength: 4}}");
  Tap(field);
  Input::instance().FeedText("a\nяя語z");
  RunFrames(1);
  // The line break is dropped, and the 4 characters that fit take 8 bytes. Backspace then removes
  // 語 whole, 3 bytes, and the tap elsewhere ends the selection, so x is not taken although there
  // is room.
  EXPECT_EQ(field.GetText(), "aяя語");
  Press(Key::backspace);
  Tap({0, 400});
  Input::instance().FeedText("x");
  RunFrames(1);
  EXPECT_EQ(field.GetText(), "aяя");
}

}  // namespace
}  // namespace zorvath
