#pragma once

#include "engine/input/input.h"

// How the game reads the gamepad. It works whenever one is connected, whichever device is the current one.
namespace zorvath::Controller {

// A push of the stick counts once an axis passes the first value, and again only after both are back inside the second.
constexpr float STICK_PRESS_VAL = 0.9f;
constexpr float STICK_RESET_VAL = 0.85f;

// A worn stick does not rest at exactly 0.
constexpr float DEAD_ZONE = 0.25f;

inline bool GetButton(PadButton button) { return Input::instance().Held(button); }
inline float GetAxis(PadAxis axis) { return Input::instance().Axis(axis); }
bool IsAnyAxisActive();
bool IsAnyButtonHeld();

}  // namespace zorvath::Controller
