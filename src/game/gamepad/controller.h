#pragma once

#include <bitset>
#include <optional>

#include "engine/input/input.h"
#include "engine/ui/control.h"

// How the game reads the gamepad. It works whenever one is connected, whichever device is the current one.
namespace zorvath::Controller {

// A push of the stick counts once an axis passes the first value, and again only after both are back inside the second.
constexpr float STICK_PRESS_VAL = 0.9f;
constexpr float STICK_RESET_VAL = 0.85f;

// A worn stick does not rest at exactly 0.
constexpr float DEAD_ZONE = 0.25f;

// Held, unless the press has already closed a screen.
bool GetButton(PadButton button);
inline float GetAxis(PadAxis axis) { return Input::instance().Axis(axis); }
bool IsAnyAxisActive();
bool IsAnyButtonHeld();

// The press that closed a screen does nothing more: the button reads as released until it is let go.
void Consume(PadButton button);
// Once a frame: a consumed button that is let go reads as usual again.
void ForgetReleased();

// The left stick; with `dpad`, the d-pad stands in for an axis that rests.
Vec2 LeftStick(bool dpad);
inline Vec2 DPad() { return {GetAxis(PadAxis::dpadX), GetAxis(PadAxis::dpadY)}; }

// Acts once a press: true in the first frame in which the button is held.
class ButtonLatch {
 public:
  bool Press(bool held) {
    const bool first = held && !m_pressed;
    m_pressed = held;
    return first;
  }
  // The button that is held now acts only after it has been let go.
  void Set() { m_pressed = true; }

 private:
  bool m_pressed = false;
};

// Moves from control to control along a stick push: once a push, and the next after the stick has come back.
class StickLatch {
 public:
  // The side pushed towards, if a push may count now. A diagonal push goes up or down.
  std::optional<Side> Push(Vec2 stick);
  void Set() { m_pressed = true; }
  void Release() { m_pressed = false; }

 private:
  bool m_pressed = false;
};

}  // namespace zorvath::Controller
