/*
 * Reads the pad through the engine's input and keeps one shared set of consumed buttons. Consume
 * marks a button, GetButton then reports it as released, and ForgetReleased drops the mark once
 * the button is really up. IsAnyButtonHeld asks the input directly, so marks do not affect it.
 */
#include "game/gamepad/controller.h"

namespace zorvath::Controller {
namespace {

std::bitset<16> consumed;

}  // namespace

bool GetButton(PadButton button) {
  return Input::instance().Held(button) && !consumed[static_cast<std::size_t>(button)];
}

bool IsAnyAxisActive() {
  for (int axis = 0; axis <= static_cast<int>(PadAxis::rightTrigger); ++axis) {
    if (std::abs(GetAxis(static_cast<PadAxis>(axis))) > DEAD_ZONE) return true;
  }
  return false;
}

bool IsAnyButtonHeld() {
  for (int button = 0; button <= static_cast<int>(PadButton::RIGHT_STICK); ++button) {
    if (Input::instance().Held(static_cast<PadButton>(button))) return true;
  }
  return false;
}

void Consume(PadButton button) { consumed.set(static_cast<std::size_t>(button)); }

void ForgetReleased() {
  for (std::size_t i = 0; i < consumed.size(); ++i) {
    if (consumed[i] && !Input::instance().Held(static_cast<PadButton>(i))) consumed.reset(i);
  }
}

Vec2 LeftStick(bool dpad) {
  Vec2 stick{GetAxis(PadAxis::leftX), GetAxis(PadAxis::leftY)};
  // Each axis falls back on its own, and only from exactly 0.
  if (dpad && stick.x == 0) stick.x = GetAxis(PadAxis::dpadX);
  if (dpad && stick.y == 0) stick.y = GetAxis(PadAxis::dpadY);
  return stick;
}

// Never sets m_pressed itself: the caller has to call Set after acting on a side, or the same push
// counts again on the next call.
std::optional<Side> StickLatch::Push(Vec2 stick) {
  if (std::abs(stick.x) < STICK_RESET_VAL && std::abs(stick.y) < STICK_RESET_VAL) {
    m_pressed = false;
    return std::nullopt;
  }
  if (m_pressed) return std::nullopt;
  std::optional<Side> side;
  if (stick.x > STICK_PRESS_VAL) side = Side::right;
  if (stick.x < -STICK_PRESS_VAL) side = Side::left;
  if (stick.y > STICK_PRESS_VAL) side = Side::up;
  if (stick.y < -STICK_PRESS_VAL) side = Side::down;
  return side;
}

}  // namespace zorvath::Controller
