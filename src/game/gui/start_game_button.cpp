/*
 * Shows or hides a button's decoration child, if it has one.
 */
#include "game/gui/start_game_button.h"

namespace zorvath {

REGISTER_COMPONENT(StartGameButton);

void StartGameButton::SetFXVisibility(bool visible) {
  if (Object* effect = object().FindChild("medieval_fx")) effect->SetActive(visible);
}

}  // namespace zorvath
