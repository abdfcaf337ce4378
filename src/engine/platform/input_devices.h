#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <optional>

#include "engine/core/math.h"

namespace zorvath {

// Translates SDL's events for the mouse, keyboard, touch screen and one gamepad into the engine's input.
class InputDevices {
 public:
  explicit InputDevices(SDL_Window& window);

  void Feed(const SDL_Event& event);
  // Gives the pad's motors the strength that the game has set. Call it in every frame.
  void UpdateVibration();

 private:
  static constexpr std::size_t MAX_FINGERS = 10;

  void FeedFinger(const SDL_TouchFingerEvent& event);
  void FeedPadButton(const SDL_ControllerButtonEvent& event);
  void ChoosePad();
  bool IsHeld(SDL_GameControllerButton button) const;
  Vec2 MousePoint(int x, int y) const;

  SDL_Window& m_window;
  std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> m_pad{nullptr, SDL_GameControllerClose};
  // SDL's name for each finger that is down.
  std::array<std::optional<SDL_FingerID>, MAX_FINGERS> m_fingers;
  Vec2 m_vibration{0, 0};
};

}  // namespace zorvath
