/*
 * Turns what devices report into one settled state for each frame. The Feed functions change no
 * visible state themselves; they queue closures in m_fed, which BeginFrame runs in order until one
 * returns false. That one stays at the head of the queue and runs again next frame, so a closure
 * must be able to repeat whatever it did before it refused. Mouse and touch share PutDown,
 * MoveFinger and Lift, which keep m_touches, mouse button 0 and the pointer in step.
 */
#include "engine/input/input.h"

#include <utility>

namespace zorvath {
namespace {

// The fingers that the left and the right mouse button stand for.
constexpr int LEFT_FINGER = 0;
constexpr int RIGHT_FINGER = 1;
constexpr int MOUSE_BUTTONS = 3;

}  // namespace

// If a key was up last frame and a press and a release are both queued, the press sets held; the
// release then finds held unlike before and has to wait. Setting the state it already has succeeds
// and changes nothing.
bool Input::Buttons::TrySet(std::size_t i, bool down) {
  if (held[i] != down && held[i] != before[i]) return false;
  held[i] = down;
  return true;
}

void Input::BeginFrame() {
  // This has to come before the queue runs, since Pressed and Released compare held with this
  // copy.
  for (Buttons* buttons : {&m_mouse, &m_keys, &m_pad}) buttons->before = buttons->held;
  std::erase_if(m_touches, [](const Touch& touch) { return touch.phase == Touch::Phase::ended; });
  for (Touch& touch : m_touches) touch = {touch.finger, Touch::Phase::stationary, touch.position};
  m_typed.clear();
  m_wheel = 0;
  // One change that has to wait holds back all after it, so that their order is kept.
  m_fed.erase(m_fed.begin(), std::ranges::find_if_not(m_fed, [](const Change& apply) { return apply(); }));
}

Touch* Input::FindTouch(int finger) {
  const auto found = std::ranges::find(m_touches, finger, &Touch::finger);
  return found == m_touches.end() ? nullptr : &*found;
}

bool Input::PutDown(int finger, Vec2 position) {
  // A repeated down for a finger that is still down is used up without effect. One that ended in
  // this frame must first leave the list.
  if (const Touch* touch = FindTouch(finger)) return touch->phase != Touch::Phase::ended;
  // Also true for an empty list. While another finger stays down, a new one does not take the
  // lead, even if the leading finger has gone.
  const bool alone = std::ranges::count(m_touches, Touch::Phase::ended, &Touch::phase) == std::ssize(m_touches);
  if (alone) {
    if (!m_mouse.TrySet(0, true)) return false;
    m_leadingFinger = finger;
    m_pointer = position;
  }
  if (alone || m_multiTouch) m_touches.push_back({finger, Touch::Phase::began, position});
  return true;
}

void Input::MoveFinger(int finger, Vec2 position) {
  Touch* touch = FindTouch(finger);
  if (!touch || touch->position == position || touch->phase == Touch::Phase::ended) return;
  // Several moves in a frame add up: from x 10 to 13 and then to 18 gives a delta of 8.
  touch->delta += position - std::exchange(touch->position, position);
  if (touch->phase == Touch::Phase::stationary) touch->phase = Touch::Phase::moved;
  if (finger == m_leadingFinger) m_pointer = position;
}

bool Input::Lift(int finger) {
  Touch* touch = FindTouch(finger);
  if (!touch) return true;
  // A finger has to be listed as began for a frame before it can end.
  if (touch->phase == Touch::Phase::began) return false;
  touch->phase = Touch::Phase::ended;
  if (finger == m_leadingFinger) {
    m_mouse.held[0] = false;
    m_leadingFinger = -1;
  }
  return true;
}

bool Input::ChangeMouseButton(int button, bool down) {
  m_touchScreen = false;
  // The right finger goes first, and if it has to wait, the left one stays down with it.
  if (button == 0) return down ? PutDown(LEFT_FINGER, m_pointer) : Lift(RIGHT_FINGER) && Lift(LEFT_FINGER);
  // On a second try the button already has this state, so TrySet lets it through to the finger.
  if (!m_mouse.TrySet(Index(button), down)) return false;
  if (button != 1 || !MouseHeld(0)) return true;
  return down ? PutDown(RIGHT_FINGER, m_pointer) : Lift(RIGHT_FINGER);
}

void Input::FeedTouchDown(int finger, Vec2 position) {
  m_fed.emplace_back([=, this] {
    m_touchScreen = true;
    return PutDown(finger, position);
  });
}

void Input::FeedTouchMove(int finger, Vec2 position) {
  m_fed.emplace_back([=, this] {
    MoveFinger(finger, position);
    return true;
  });
}

void Input::FeedTouchUp(int finger, Vec2 position) {
  // The move is queued first because MoveFinger ignores a finger that has ended.
  FeedTouchMove(finger, position);
  m_fed.emplace_back([=, this] { return Lift(finger); });
}

void Input::FeedMouseMove(Vec2 position) {
  m_fed.emplace_back([=, this] {
    // A press or a release is seen where it happened.
    if (MousePressed(0) || MouseReleased(0)) return false;
    m_touchScreen = false;
    m_pointer = position;
    MoveFinger(LEFT_FINGER, position);
    MoveFinger(RIGHT_FINGER, position);
    return true;
  });
}

void Input::FeedMouseButton(int button, bool down) {
  if (button < 0 || button >= MOUSE_BUTTONS) return;
  m_fed.emplace_back([=, this] { return ChangeMouseButton(button, down); });
}

void Input::FeedWheel(float notches) {
  m_fed.emplace_back([=, this] {
    m_wheel += notches;
    return true;
  });
}

void Input::FeedKey(Key key, bool down) {
  m_fed.emplace_back([=, this] { return m_keys.TrySet(Index(key), down); });
}

void Input::FeedText(std::string text) {
  m_fed.emplace_back([this, text = std::move(text)] {
    m_typed += text;
    return true;
  });
}

void Input::FeedPadConnected(bool connected) {
  m_fed.emplace_back([=, this] {
    m_padConnected = connected;
    m_pad.held.reset();
    m_axes = {};
    return true;
  });
}

void Input::FeedPadButton(PadButton button, bool down) {
  m_fed.emplace_back([=, this] { return m_pad.TrySet(Index(button), down); });
}

void Input::FeedPadAxis(PadAxis axis, float value) {
  m_fed.emplace_back([=, this] {
    m_axes[Index(axis)] = value;
    return true;
  });
}

void Input::FeedReleaseAll() {
  m_fed.emplace_back([this] {
    // If one finger has only just come down, the whole release waits; lifting the others again
    // next frame does no harm.
    if (!std::ranges::all_of(m_touches, [this](const Touch& touch) { return Lift(touch.finger); })) return false;
    for (Buttons* buttons : {&m_mouse, &m_keys, &m_pad}) buttons->held.reset();
    return true;
  });
}

}  // namespace zorvath
