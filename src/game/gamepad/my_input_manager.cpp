#include "game/gamepad/my_input_manager.h"

#include "engine/engine.h"
#include "engine/platform/settings.h"
#include "engine/ui/user_interface.h"
#include "game/gamepad/controller.h"
#include "game/grid/placement_grid.h"

namespace zorvath {
namespace {

constexpr std::string_view VIBRATION_SAVE_NAME = "vibrationGamePadEnable";
constexpr std::string_view GAMEPAD_FEATURE = "gamepad";

}  // namespace

REGISTER_COMPONENT(MyInputManager);

void MyInputManager::ChangeMenu(MenuType menu) {
  m_currentMenu = menu;
  OnChangeMenu.Fire(menu);
}

void MyInputManager::ChangeInput(InputType input) {
  if (input == m_currentInput || !Engine::instance().IsEnabled(GAMEPAD_FEATURE)) return;
  SetVibrationGamePad(0, 0);
  m_currentInput = input;
  OnChangeInput.Fire(input);
}

bool MyInputManager::vibrationGamePadEnable() const { return Settings::instance().GetInt(VIBRATION_SAVE_NAME, 1) > 0; }

void MyInputManager::SetVibrationGamePadEnable(bool enabled) {
  Settings::instance().SetInt(VIBRATION_SAVE_NAME, enabled ? 1 : 0);
}

void MyInputManager::SetVibrationGamePad(float leftMotor, float rightMotor) {
  const bool rumbles = m_currentInput == InputType::GAMEPAD && vibrationGamePadEnable();
  Input::instance().SetVibration(rumbles ? Vec2(leftMotor, rightMotor) : Vec2(0));
}

void MyInputManager::Update() {
  const Input& input = Input::instance();
  Controller::ForgetReleased();
  // A clicks the selected control, as Enter does; the press that brings the pad in only brings it in. In the room,
  // A belongs to the weapon in hand, and to the placed weapons while picking; the skin menu picks with it itself.
  if (m_currentInput == InputType::GAMEPAD && input.Pressed(PadButton::A) && !IsScreenTakingA()) {
    if (Control* selected = UserInterface::instance().Selected()) selected->Guarded([selected] { selected->Click(); });
  }
  if (m_currentInput == InputType::KEYBOARD) {
    m_prevMousePos = input.Pointer();
    if (Controller::IsAnyButtonHeld() || Controller::IsAnyAxisActive()) ChangeInput(InputType::GAMEPAD);
  } else if (IsKeyboardOrPointerUsed() || !input.IsPadConnected()) {
    ChangeInput(InputType::KEYBOARD);
  }
}

bool MyInputManager::IsScreenTakingA() const {
  if (m_currentMenu == MenuType::SELECTING_WEAPONS || m_currentMenu == MenuType::SKIN) return true;
  const PlacementGrid* grid = PlacementGrid::TryInstance();
  return m_currentMenu == MenuType::INGAME && grid && grid->IsCurrObjectExist();
}

bool MyInputManager::IsKeyboardOrPointerUsed() const {
  const Input& input = Input::instance();
  // The arrow keys steer like the stick, so they do not take over from it.
  const bool arrowHeld =
      input.Held(Key::left) || input.Held(Key::right) || input.Held(Key::up) || input.Held(Key::down);
  return (input.AnyKeyPressed() && !arrowHeld) || input.MouseHeld() || input.Pointer().x != m_prevMousePos.x;
}

}  // namespace zorvath
