#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/single.h"

namespace zorvath {

// clang-format off
enum class Key {
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
  left, right, up, down, space, enter, escape, backspace, del, tab, home, end, shift, control, alt,
};
// clang-format on

// Numbered as the game's controller layout has them.
enum class PadButton { A, B, X, Y, LB, RB, BACK, START, LEFT_STICK, RIGHT_STICK };
// Sticks and the d-pad run from -1 to 1, positive right and up; triggers from 0 to 1.
enum class PadAxis { leftX, leftY, rightX, rightY, dpadX, dpadY, leftTrigger, rightTrigger };

// A finger in this frame. Screen points are pixels from the bottom left corner.
struct Touch {
  enum class Phase { began, moved, stationary, ended };

  int finger = 0;
  Phase phase = Phase::began;
  Vec2 position{}, delta{};
};

// What the player is doing in this frame. Devices and the play harness feed it alike; what they feed is seen from the
// next frame on, and a press and its release are never seen in the same frame.
//
// The first touch is also mouse button 0. The held left button is the first finger, and the right button, held with it,
// the second; a hovering mouse is no finger.
class Input : public Single<Input> {
 public:
  // In the order in which they came down. A lifted finger is listed once more, as ended.
  const std::vector<Touch>& Touches() const { return m_touches; }
  // While off, a finger that comes down beside another is ignored.
  void SetMultiTouch(bool enabled) { m_multiTouch = enabled; }
  bool IsMultiTouch() const { return m_multiTouch; }

  // Where the mouse or the first finger is, or last was.
  Vec2 Pointer() const { return m_pointer; }
  // Whether the pointer was last moved by a finger, which cannot hover.
  bool IsTouchScreen() const { return m_touchScreen; }
  // Buttons: 0 left, 1 right, 2 middle.
  bool MouseHeld(int button = 0) const { return m_mouse.held[button]; }
  bool MousePressed(int button = 0) const { return m_mouse.Pressed(button); }
  bool MouseReleased(int button = 0) const { return m_mouse.Released(button); }
  // Notches, positive away from the player.
  float Wheel() const { return m_wheel; }

  bool Held(Key key) const { return m_keys.held[Index(key)]; }
  bool Pressed(Key key) const { return m_keys.Pressed(Index(key)); }
  bool Released(Key key) const { return m_keys.Released(Index(key)); }
  bool AnyKeyHeld() const { return m_keys.held.any(); }
  bool AnyKeyPressed() const { return (m_keys.held & ~m_keys.before).any(); }
  // The UTF-8 text typed in this frame.
  const std::string& Typed() const { return m_typed; }

  bool IsPadConnected() const { return m_padConnected; }
  bool Held(PadButton button) const { return m_pad.held[Index(button)]; }
  bool Pressed(PadButton button) const { return m_pad.Pressed(Index(button)); }
  bool Released(PadButton button) const { return m_pad.Released(Index(button)); }
  float Axis(PadAxis axis) const { return m_axes[Index(axis)]; }
  // The strength of the pad's slow and fast motor, 0 to 1. It lasts until it is set again.
  void SetVibration(Vec2 motors) { m_vibration = motors; }
  Vec2 Vibration() const { return m_vibration; }

  // -- For devices. Fingers are numbered from 0.

  void FeedTouchDown(int finger, Vec2 position);
  void FeedTouchMove(int finger, Vec2 position);
  void FeedTouchUp(int finger, Vec2 position);
  void FeedMouseMove(Vec2 position);
  void FeedMouseButton(int button, bool down);
  void FeedWheel(float notches);
  void FeedKey(Key key, bool down);
  void FeedText(std::string text);
  // Unplugging lets go of every button and centres every axis.
  void FeedPadConnected(bool connected);
  void FeedPadButton(PadButton button, bool down);
  void FeedPadAxis(PadAxis axis, float value);
  // Lets go of every finger, button and key, as when the window loses focus.
  void FeedReleaseAll();

  // Takes in what was fed since the last frame.
  void BeginFrame();

 private:
  struct Buttons {
    std::bitset<64> held, before;

    bool Pressed(std::size_t i) const { return held[i] && !before[i]; }
    bool Released(std::size_t i) const { return !held[i] && before[i]; }
    // False when the button has already changed in this frame.
    bool TrySet(std::size_t i, bool down);
  };
  // Applies itself, or returns false to wait for the next frame.
  using Change = std::function<bool()>;

  template <class E>
  static std::size_t Index(E value) {
    return static_cast<std::size_t>(value);
  }
  Touch* FindTouch(int finger);
  bool PutDown(int finger, Vec2 position);
  void MoveFinger(int finger, Vec2 position);
  bool Lift(int finger);
  bool ChangeMouseButton(int button, bool down);

  std::vector<Change> m_fed;
  std::vector<Touch> m_touches;
  Buttons m_mouse, m_keys, m_pad;
  std::array<float, 8> m_axes{};
  std::string m_typed;
  Vec2 m_pointer{}, m_vibration{};
  float m_wheel = 0;
  // The finger that also acts as mouse button 0, or -1.
  int m_leadingFinger = -1;
  bool m_multiTouch = true;
  bool m_touchScreen = false;
  bool m_padConnected = false;
};

}  // namespace zorvath
