#pragma once

#include "game/gamepad/navigation.h"

namespace zorvath {

// The list of saved rooms: the stick goes along the list and right into the chosen room's buttons, B goes back. With
// a pad it selects the first room when it shows and when the pad comes in. Its steps run every frame, though the
// touch game never calls them: without them a pad could not leave the list, which with no room saved has nothing
// to select. The other entry points are for the screen's controls.
class LoadRoomControllerInput : public navigation::ScreenInput {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

  void SelectFirstRoom();
  // Into the chosen room's buttons.
  void SelectRoom();
  void Reset() { m_inRoomInfo = false; }
  void DeleteRoom();
  void SelectNextRoom();

  void ListStep();
  void ExitStep();
  void DetailsStep();
  void Update() override;

 protected:
  void UpdateInput(InputType type) override;

 private:
  bool m_inRoomInfo = false;
  bool m_started = false;
  navigation::Guard m_exit{0.3f};
  Controller::StickLatch m_move;
};

// B leaves the naming of a room for the pause menu.
class SaveRoomControllerInput : public Component {
 public:
  void Update() override;
};

// The upgrades: B closes them, the bumpers change the tab.
class UpgradeGUIControllerInput : public navigation::ScreenInput {
 public:
  void OnActivate() override;
  void Update() override;

 private:
  int OpenTab() const;

  navigation::Guard m_exit{0.5f};
  Controller::ButtonLatch m_bumper;
};

// One tab of the upgrades: the stick or the d-pad moves between its weapons, and Y asks to reset it in the lab.
class UpdateCategoriesControllerInput : public navigation::ScreenInput {
 public:
  void OnActivate() override;
  void Update() override;
  void SelectFirstElement();

 protected:
  void UpdateInput(InputType type) override;

 private:
  Ref<Control> m_currentButton;
  Controller::StickLatch m_move;
};

// Shows the pad's hint of a tutorial step instead of the touch one, and selects the button that the step waits for.
// It listens from its start until it is destroyed: the overlay, hidden while the dummy is in play, still follows the
// device and the screen, and showing it again changes nothing.
class TutorialInputController : public Component {
 public:
  void OnCreate() override;
  void OnDestroy() override { TutorialComplited(); }
  void SetTutorialStage(int stage);
  void ChangeButton();
  void TutorialComplited();

 private:
  void UpdateInput(InputType type);
  void UpdateMenu(MenuType type);

  int m_currentStage = -1;
};

}  // namespace zorvath
