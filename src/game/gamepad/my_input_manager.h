#pragma once

#include "engine/scene/component.h"

namespace zorvath {

enum class InputType {
  KEYBOARD,  // touch, pointer and keys
  GAMEPAD,
};

enum class MenuType {
  MAIN,
  PAUSE,
  INGAME,  // building
  LOAD,
  SAVE,
  SHARE,
  DAMAGE,
  UPGRADE,
  UPGRADE_CATEGORY,
  CLEAR_ZONE,
  SKIN,
  YES_NO_DIALOG,
  SELECTING_WEAPONS,
  SPEED,  // play
  TUTORIAL,
  DESTROYER_STAT,
};

// Knows which screen is in front and which device the player holds, for the gamepad's navigation.
// The device stays KEYBOARD unless the feature "gamepad" is enabled.
class MyInputManager : public Component, public Single<MyInputManager> {
 public:
  Event<InputType> OnChangeInput;
  // Fires for every report, also of the screen that is already in front.
  Event<MenuType> OnChangeMenu;

  static bool isAvailable() { return TryInstance() != nullptr; }

  MenuType currentMenu() const { return m_currentMenu; }
  // Every screen reports itself as it opens, and its successor as it closes.
  void ChangeMenu(MenuType menu);

  InputType currentInput() const { return m_currentInput; }
  void ChangeInput(InputType input);

  bool vibrationGamePadEnable() const;
  void SetVibrationGamePadEnable(bool enabled);
  // Rumbles only a pad that is the current device.
  void SetVibrationGamePad(float leftMotor, float rightMotor);

  void Update() override;

 private:
  bool IsKeyboardOrPointerUsed() const;
  bool IsScreenTakingA() const;

  InputType m_currentInput = InputType::KEYBOARD;
  MenuType m_currentMenu = MenuType::MAIN;
  Vec2 m_prevMousePos{};
};

}  // namespace zorvath
