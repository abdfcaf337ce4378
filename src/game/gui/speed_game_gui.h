#pragma once

#include <array>

#include "engine/scene/component.h"

namespace zorvath {

class Button;

enum class GameSpeed { SLOW_0_25, SLOW_0_50, DEFAULT, FAST_2_00 };

// The player's control over time during play: four speeds and a pause, by button or key. It eases the game to the
// chosen speed. Its state goes with the canvas, so every mode starts at normal speed.
class SpeedGameGUI : public Component, public Single<SpeedGameGUI> {
 public:
  // Back to normal speed at once, unpaused. Does nothing outside a mode.
  static void ResetSpeed();

  void Declare(Fields& fields) override;
  void OnCreate() override { ShowState(); }
  void Update() override;

  void Show();
  // The GIF button stays as it is unless `allMenu`.
  void Hide(bool allMenu);
  void SetGIFButtonEnabled(bool enabled);

  // While paused, a choice waits for play.
  void ChooseSpeed(GameSpeed speed);
  void ButtonPauseClick();
  void ButtonPlayClick();

  GameSpeed gameSpeed() const { return m_gameSpeed; }
  bool isPaused() const { return m_isPaused; }
  float currentSpeed() const { return m_currentSpeed; }
  // For a screen that has stopped the game and taken the keyboard. The bar then neither reads keys nor eases.
  void SetIgnoreKeyboard(bool ignore) { m_ignoreKeyboard = ignore; }

 private:
  void ReadKeys();
  void Ease();
  void Apply(float speed);
  void ShowState();

  std::array<Ref<Button>, 4> m_speedButtons;
  Ref<Object> m_controls, m_playButton, m_pauseButton;
  Ref<Button> m_gifButton;

  GameSpeed m_gameSpeed = GameSpeed::DEFAULT;
  float m_currentSpeed = 1;
  bool m_isPaused = false;
  bool m_active = false;
  bool m_ignoreKeyboard = false;
};

}  // namespace zorvath
