#include "game/gamepad/controller.h"

namespace zorvath::Controller {

bool IsAnyAxisActive() {
  for (int axis = 0; axis <= static_cast<int>(PadAxis::rightTrigger); ++axis) {
    if (std::abs(GetAxis(static_cast<PadAxis>(axis))) > DEAD_ZONE) return true;
  }
  return false;
}

bool IsAnyButtonHeld() {
  for (int button = 0; button <= static_cast<int>(PadButton::RIGHT_STICK); ++button) {
    if (GetButton(static_cast<PadButton>(button))) return true;
  }
  return false;
}

}  // namespace zorvath::Controller
