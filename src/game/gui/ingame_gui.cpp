/*
 * Drives the stop button of the play bar through its animator, and passes the end of play on to
 * Game. Init has to come before the calls that show the button, make it blink or change its
 * effects.
 */
#include "game/gui/ingame_gui.h"

#include "engine/animation/animator.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/gui/start_game_button.h"

namespace zorvath {

REGISTER_COMPONENT(IngameGUI);

void IngameGUI::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_labButton, m_dungeonButton);
  DECLARE_ACTIONS(fields, &IngameGUI::StopPlay);
}

void IngameGUI::Init() {
  // Not among the declared fields, so it is filled here. Every mode but the dungeon takes the
  // lab's button.
  m_stopButtonAnim = GameMode::IsDungeonMode() ? m_dungeonButton : m_labButton;
  m_stopButtonAnim->object().SetActive(true);
}

void IngameGUI::ShowStopButton() { m_stopButtonAnim->SetBool("shown", true); }

void IngameGUI::StartButtonBlink() { m_stopButtonAnim->SetBool("blink", true); }

void IngameGUI::StopButtonBlink() { m_stopButtonAnim->SetBool("blink", false); }

void IngameGUI::SetStopGameButtonFXVisibility(bool visible) {
  m_stopButtonAnim->Get<StartGameButton>().SetFXVisibility(visible);
}

void IngameGUI::StopPlay() { Game::instance().StopPlay(); }

}  // namespace zorvath
