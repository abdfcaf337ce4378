#pragma once

#include "game/gamepad/navigation.h"

namespace zorvath {

// The skin menu under the pad: B applies the choice and closes, the bumpers open the helmets or the skins, the stick or
// the d-pad goes from item to item of the open tab, and A picks the one it is on, again every 0.3 s while held.
class SkinMenuControllerInput : public Component {
 public:
  static constexpr float EXIT_SECONDS = 0.5f;
  static constexpr float PICK_SECONDS = 0.3f;

  void OnDestroy() override { Hide(); }
  void Update() override;

  // The menu opens and closes.
  void Show();
  void Hide();

 private:
  void UpdateInput(InputType type);
  void SetExitButton();
  void ChangeNavigation();

  // Counts down from the last close by B; touch leaves it as it is.
  float m_exitOffset = EXIT_SECONDS;
  float m_chooseItemOffsetCurrent = 0;
  Controller::ButtonLatch m_bumper;
  Controller::StickLatch m_move;
};

}  // namespace zorvath
