/*
 * Feeds pad, stick and touch events to the engine and checks which device the input manager then
 * reports as in use, and whether vibration gets through to Input. Each test first rebuilds the
 * engine with its own feature list, so that the same calls can be seen with the pad feature and
 * without it.
 */
#include "game/gamepad/my_input_manager.h"

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

class InputManager : public EngineTest {
 protected:
  MyInputManager& Start(std::vector<std::string> features) {
    // Copied before emplace, which destroys the engine that holds the current options.
    EngineOptions options = m_engine->Options();
    options.features = std::move(features);
    m_engine.emplace(options);
    Input::instance().FeedPadConnected(true);
    return Spawn("MyInputManager: {}").Get<MyInputManager>();
  }
  void PushStick(float value) {
    Input::instance().FeedPadAxis(PadAxis::leftX, value);
    RunFrames(1);
  }
};

TEST_F(InputManager, AnnouncesEveryScreenAndByDefaultIgnoresThePad) {
  MyInputManager& manager = Start({});
  int reports = 0;
  manager.OnChangeMenu.Subscribe(manager, [&](MenuType) { ++reports; });
  manager.ChangeMenu(MenuType::INGAME);
  manager.ChangeMenu(MenuType::INGAME);
  EXPECT_EQ(reports, 2);

  PushStick(1);
  manager.SetVibrationGamePad(1, 1);
  EXPECT_EQ(manager.currentInput(), InputType::KEYBOARD);
  EXPECT_EQ(Input::instance().Vibration(), Vec2(0));
}

TEST_F(InputManager, WithTheFeatureFollowsTheDeviceInUse) {
  MyInputManager& manager = Start({"gamepad"});
  // A tilt of 0.1 is too small to count as using the pad; a full one switches to it.
  PushStick(0.1f);
  EXPECT_EQ(manager.currentInput(), InputType::KEYBOARD);
  PushStick(1);
  EXPECT_EQ(manager.currentInput(), InputType::GAMEPAD);

  manager.SetVibrationGamePad(1, 1);
  EXPECT_EQ(Input::instance().Vibration(), Vec2(1));
  manager.SetVibrationGamePadEnable(false);
  manager.SetVibrationGamePad(1, 1);
  EXPECT_EQ(Input::instance().Vibration(), Vec2(0));

  Input::instance().FeedTouchDown(0, {10, 10});
  PushStick(0);
  EXPECT_EQ(manager.currentInput(), InputType::KEYBOARD);
}

}  // namespace
}  // namespace zorvath
