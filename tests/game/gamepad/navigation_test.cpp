/*
 * Checks the pad's navigation helpers from the smallest up: the latch that turns a stick into
 * single steps, the taking of a B press, screens that listen for a change of device, the icon
 * offset of a turned weapon and the on-screen keyboard. The latch and the icon are plain
 * calculations and need no engine; the other tests share a fixture that starts one with the pad
 * feature, its input manager and a connected pad.
 */
#include "game/gamepad/navigation.h"

#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/gamepad/cursor.h"
#include "game/gamepad/virtual_keyboard.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

class Navigation : public EngineTest {
 protected:
  // The manager is spawned after emplace, because replacing the engine ends the one that the base
  // fixture started. The pad is connected last, when the manager already exists.
  Navigation() {
    EngineOptions options = m_engine->Options();
    options.features = {"gamepad"};
    m_engine.emplace(options);
    m_manager = &Spawn("MyInputManager: {}").Get<MyInputManager>();
    Input::instance().FeedPadConnected(true);
  }
  void Hold(PadButton button, bool down) {
    Input::instance().FeedPadButton(button, down);
    RunFrames(1);
  }

  MyInputManager* m_manager = nullptr;
};

TEST(StickLatch, CountsOnePushAndADiagonalGoesUpOrDown) {
  struct Case {
    Vec2 stick;
    std::optional<Side> side;
  };
  // At a full diagonal the vertical axis wins, so (0.95, 0.95) is up and not right. A new push
  // needs more than 0.88 on an axis: 0.95 counts, 0.88 does not.
  const Case CASES[] = {
      {{0.95f, 0}, Side::right},      {{-0.95f, 0}, Side::left},  {{0.95f, 0.95f}, Side::up},
      {{-0.95f, -0.95f}, Side::down}, {{0.88f, 0}, std::nullopt}, {{0.5f, 0.2f}, std::nullopt},
  };
  for (const Case& each : CASES) {
    Controller::StickLatch latch;
    EXPECT_EQ(latch.Push(each.stick), each.side) << each.stick.x << ", " << each.stick.y;
  }

  Controller::StickLatch latch;
  ASSERT_EQ(latch.Push({1, 0}), Side::right);
  // Set marks the push as used. From then on 0.87 and even 0.95 give nothing, because the stick
  // has not come back below 0.85 in between; the 0.8 further down does that.
  latch.Set();
  EXPECT_EQ(latch.Push({0.87f, 0}), std::nullopt) << "still pushed";
  EXPECT_EQ(latch.Push({0.95f, 0}), std::nullopt);
  latch.Push({0.8f, 0});
  EXPECT_EQ(latch.Push({0.95f, 0}), Side::right) << "back inside 0.85 lets the next push count";
}

TEST_F(Navigation, APressThatClosedAScreenDoesNothingMoreUntilReleased) {
  Hold(PadButton::B, true);
  ASSERT_TRUE(navigation::TakeB());
  EXPECT_FALSE(navigation::TakeB());
  // The taking has to outlast the frame it happened in, or the next screen would react to the same
  // press.
  RunFrames(3);
  EXPECT_FALSE(Controller::GetButton(PadButton::B)) << "still held, and still taken";
  Hold(PadButton::B, false);
  Hold(PadButton::B, true);
  EXPECT_TRUE(navigation::TakeB());
}

class Listener : public navigation::ScreenInput {
 public:
  int heard = 0;

 protected:
  void UpdateInput(InputType) override { ++heard; }
};
// Registered while the program's globals are set up, so that Spawn can find the type by this name
// in the test below.
[[maybe_unused]] const bool LISTENER = ComponentType::Register("NavigationTestListener", ComponentType::Of<Listener>());

TEST_F(Navigation, AScreenShownOftenHearsOfTheDeviceOnce) {
  Object& screen = Spawn("NavigationTestListener: {}");
  auto& listener = screen.Get<Listener>();
  // Were each showing to add a subscription and hiding to leave it in place, the single change
  // below would be heard several times.
  for (int shown = 0; shown < 3; ++shown) {
    screen.SetActive(false);
    screen.SetActive(true);
  }
  // Drops the calls that came from the showing itself, so that only the change of device is
  // counted.
  listener.heard = 0;
  m_manager->ChangeInput(InputType::GAMEPAD);
  EXPECT_EQ(listener.heard, 1);
  screen.SetActive(false);
  m_manager->ChangeInput(InputType::KEYBOARD);
  EXPECT_EQ(listener.heard, 1) << "a hidden screen does not listen";
}

TEST(ControllerIcon, FollowsTheTurnAndTheMirrorOfItsWeapon) {
  const Vec2 size{0.2f, 0.1f};  // 4 by 2 cells
  struct Case {
    float degrees;
    bool mirrored;
    Vec2 offset;
  };
  // A turn of -90 has to give the same offset as 270, which is (-0.2, 0).
  const Case CASES[] = {
      {0, false, {0, 0}},       {90, false, {-0.1f, 0.2f}}, {180, false, {-0.1f, 0.2f}},
      {270, false, {-0.2f, 0}}, {-90, false, {-0.2f, 0}},   {0, true, {-0.2f, 0}},
  };
  for (const Case& each : CASES) {
    const Vec2 offset = ControllerIcon::AngleDependOffset(size, each.degrees, each.mirrored);
    EXPECT_NEAR(offset.x, each.offset.x, 1e-6) << each.degrees;
    EXPECT_NEAR(offset.y, each.offset.y, 1e-6) << each.degrees;
  }
}

TEST_F(Navigation, TheKeyboardTypesCapitalsAfterCapsAndErases) {
  Object& screen = Spawn(R"(
layer: UI
Canvas: {}
children:
  field: {extends: gui/kit/text_field}
  keyboard:
    VirtualKeyboard: {m_board: board, m_inputField: ../field, m_firstKey: board/q}
    children:
      board:
        Group: {}
        children:
          q: {extends: gui/gamepad/key, with: {main: q, caps: Q}}
          caps: {extends: gui/gamepad/key, with: {type: CAPS}, position: [100, 0]}
          erase: {extends: gui/gamepad/key, with: {type: BACKSPACE}, position: [200, 0]}
          space: {extends: gui/gamepad/key, with: {type: SPACE}, position: [300, 0]}
  )");
  auto& keyboard = screen.Child("keyboard").Get<VirtualKeyboard>();
  keyboard.Show(true, true);
  RunFrames(1);
  const auto press = [&](std::string_view key) { screen.Child("keyboard/board").Child(key).Get<Control>().Click(); };
  const auto label = [&] { return screen.Child("keyboard/board/q/Text").Get<Text>().GetText(); };

  press("q");
  press("caps");
  EXPECT_EQ(label(), "Q");
  press("q");
  press("space");
  press("caps");
  EXPECT_EQ(label(), "q");
  auto& field = screen.Child("field").Get<TextField>();
  EXPECT_EQ(field.GetText(), "qQ ");
  // Four erases for the three characters of "qQ ": the last one meets an empty field and must
  // leave it empty.
  press("erase");
  press("erase");
  press("erase");
  press("erase");
  EXPECT_EQ(field.GetText(), "");
  EXPECT_EQ(screen.Child("keyboard/board/erase").Get<Control>().Neighbour(Side::left),
            &screen.Child("keyboard/board/caps").Get<Control>())
      << "keys are linked to their neighbours";
}

}  // namespace
}  // namespace zorvath
