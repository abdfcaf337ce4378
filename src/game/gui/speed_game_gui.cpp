/*
 * Runs the speed of the game from the player's buttons and keys. The inputs mostly just record a
 * chosen speed and a paused flag, and Update then lets Ease move the real speed towards what those
 * two ask for. Play and reset set a speed directly. Both ways end in Apply, which keeps
 * m_currentSpeed and Game in step, and ShowState redraws the buttons after a change of state.
 */
#include "game/gui/speed_game_gui.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"

namespace zorvath {
namespace {

// By GameSpeed.
constexpr float SPEEDS[] = {0.25f, 0.5f, 1, 2};
// In the order of GameSpeed, because ReadKeys casts a key's index to it.
constexpr Key SPEED_KEYS[] = {Key::digit1, Key::digit2, Key::digit3, Key::digit4};

// Speed gained or lost in a second of game time, so the slower the game runs, the slower it changes.
constexpr float SPEED_FADE_TIME = 6;
// A pausing game this slow counts as stopped, and play starts again from here.
constexpr float MIN_GAME_SPEED = 0.01f;

}  // namespace

REGISTER_COMPONENT(SpeedGameGUI);

void SpeedGameGUI::ResetSpeed() {
  SpeedGameGUI* bar = TryInstance();
  if (!bar) return;
  bar->m_isPaused = false;
  bar->m_gameSpeed = GameSpeed::DEFAULT;
  bar->Apply(1);
  bar->ShowState();
  SoundManager::UnderwaterEffect(false);
}

void SpeedGameGUI::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_speedButtons, m_controls, m_playButton, m_pauseButton, m_gifButton);
  DECLARE_ACTIONS(fields, &SpeedGameGUI::ChooseSpeed, &SpeedGameGUI::ButtonPauseClick, &SpeedGameGUI::ButtonPlayClick);
}

void SpeedGameGUI::Update() {
  if (!m_active || m_ignoreKeyboard) return;
  ReadKeys();
  // A game that something else has stopped stays stopped.
  if (Time::Scale() > 0 && Game::instance().GetSpeed() > 0) Ease();
}

void SpeedGameGUI::Show() {
  m_active = true;
  m_controls->SetActive(true);
  if (m_gifButton) m_gifButton->object().SetActive(true);
}

void SpeedGameGUI::Hide(bool allMenu) {
  m_active = false;
  m_controls->SetActive(false);
  if (m_gifButton && allMenu) m_gifButton->object().SetActive(false);
}

void SpeedGameGUI::SetGIFButtonEnabled(bool enabled) {
  if (m_gifButton) m_gifButton->SetInteractable(enabled);
}

void SpeedGameGUI::ChooseSpeed(GameSpeed speed) {
  m_gameSpeed = speed;
  ShowState();
}

void SpeedGameGUI::ButtonPauseClick() {
  m_isPaused = true;
  ShowState();
}

void SpeedGameGUI::ButtonPlayClick() {
  if (m_ignoreKeyboard) return;
  m_isPaused = false;
  // Update does not ease a game whose speed is 0, so a full pause needs this nudge before Ease can
  // take over.
  Apply(MIN_GAME_SPEED);
  ShowState();
}

void SpeedGameGUI::ReadKeys() {
  const Input& input = Input::instance();
  if (input.Pressed(Key::space)) return m_isPaused ? ButtonPlayClick() : ButtonPauseClick();
  for (std::size_t i = 0; i < std::size(SPEED_KEYS); ++i) {
    if (input.Pressed(SPEED_KEYS[i])) return ChooseSpeed(static_cast<GameSpeed>(i));
  }
}

void SpeedGameGUI::Ease() {
  const float target = m_isPaused ? 0 : SPEEDS[static_cast<std::size_t>(m_gameSpeed)];
  if (m_currentSpeed == target) return;
  const float speed = MoveTowards(m_currentSpeed, target, SPEED_FADE_TIME * Time::Delta());
  // The step shrinks with the game's speed, so a pause alone would near 0 and not get there: at 60
  // frames a second it goes 1, 0.9, 0.81 and so on. From 0.01 down it snaps to 0.
  Apply(m_isPaused && speed <= MIN_GAME_SPEED ? 0 : speed);
}

void SpeedGameGUI::Apply(float speed) {
  m_currentSpeed = speed;
  Game::instance().SetSpeed(speed);
}

// The chosen speed's button is the one that cannot be pressed.
void SpeedGameGUI::ShowState() {
  for (std::size_t i = 0; i < m_speedButtons.size(); ++i)
    m_speedButtons[i]->SetInteractable(static_cast<GameSpeed>(i) != m_gameSpeed);
  m_playButton->SetActive(m_isPaused);
  m_pauseButton->SetActive(!m_isPaused);
}

}  // namespace zorvath
