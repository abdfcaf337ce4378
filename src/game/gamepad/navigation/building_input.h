#pragma once

#include "game/gamepad/navigation.h"

namespace zorvath {

class WeaponButton;

// The weapon palette: the bumpers lead through its tabs, and the right stick along the weapons of the open one.
class BuildingGUIControllerInput : public navigation::ScreenInput {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

  // The steps of a frame, which the room's navigation runs while the palette is in front.
  void UpdateCategory();
  void UpdateWeapon();

  // Selects the weapon of the open tab that the pad is on.
  void PlayMode();
  void BuildingMode() { navigation::ClearSelection(); }
  // The bumper or the stick that is held now does nothing until it is let go.
  void HoldOff();

 protected:
  void UpdateInput(InputType type) override;

 private:
  WeaponButton* CurrentButton() const;
  void Choose(WeaponButton& button, bool select);
  std::optional<int> NextWeapon(int direction) const;

  int m_currentWeaponIndex = 0;
  Controller::ButtonLatch m_bumper;
  bool m_isstickPressed = false;
};

// The room while building and playing: pause, play and stop, picking placed weapons with the stick, turning and selling
// them, and the d-pad's screens.
class GameControllerInput : public Component, public Single<GameControllerInput> {
 public:
  void Start() override;
  void Update() override;

 private:
  // Each returns whether it has changed the screen, which ends the frame's steps.
  void UpdateMenu();
  void UpdatePlayGame();
  void UpdateDeleteCurrentObject();
  void UpdateExitFromSelectionWeapon();
  void UpdateWeaponSelecting();
  void UpdateSelectWeapon();
  void UpdateRotateWeapon();
  void UpdateDPad();
  void UpdateDPadTutor();
  void UpdatePalette();

  navigation::Guard m_menuClick{1}, m_changePlayMode{2, 1};
  float m_weaponSelectionOffsetCurrent = 0;
  bool m_isDeleteButtonPressed = false;
  Controller::ButtonLatch m_rotate, m_change, m_dpad;
  Ref<Control> m_prevSelectedButton;
};

// The list over the clear button.
class ClearZoneControllerInput : public navigation::ScreenInput {
 public:
  void OnActivate() override;
  void Update() override;
  void Show();

 protected:
  void UpdateInput(InputType type) override;

 private:
  bool m_buttonPressed = true;
};

// The speed bar in play: the bumpers go slower and faster, Y pauses, the d-pad picks a speed.
class SpeedGUIControllerInput : public navigation::ScreenInput {
 public:
  void Update() override;

 private:
  Controller::ButtonLatch m_bumper, m_pause, m_dpad;
};

// B closes the damage screen, with any device.
class DamageGUICotrollerInput : public Component {
 public:
  void OnActivate() override { m_exit.Restart(); }
  void Update() override;

 private:
  navigation::Guard m_exit{0.5f};
};

// B closes the desert's statistics, with any device.
class DestroyerStatControllerInput : public Component {
 public:
  void Start() override;
  void Update() override;
};

}  // namespace zorvath
