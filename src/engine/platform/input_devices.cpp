/*
 * Turns SDL's events into calls on the engine's Input. Feed picks a handler by the event's type,
 * and tables translate SDL's codes into the engine's. Mouse and finger positions become shares of
 * the window first, and then points on the engine's screen with y counted upwards. A finger keeps
 * one slot from touch to lift, and one gamepad is held open at a time. Vibration goes the other
 * way, from Input to the pad, and is polled apart from the events.
 */
#include "engine/platform/input_devices.h"

#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace zorvath {
namespace {

// Longer than a frame, so that the motors do not stutter, and short enough to stop if the game hangs.
constexpr Uint32 RUMBLE_MILLISECONDS = 200;
// The share of an axis's travel that counts as rest, for sticks and triggers alike.
constexpr float DEAD_ZONE = 0.15f;

// Both Enter keys share one Key, as do the left and right modifiers. Letters and digits are not
// listed, since KeyOf works them out.
const std::map<SDL_Keycode, Key> KEYS{
    {SDLK_LEFT, Key::left},
    {SDLK_RIGHT, Key::right},
    {SDLK_UP, Key::up},
    {SDLK_DOWN, Key::down},
    {SDLK_SPACE, Key::space},
    {SDLK_RETURN, Key::enter},
    {SDLK_KP_ENTER, Key::enter},
    {SDLK_ESCAPE, Key::escape},
    {SDLK_AC_BACK, Key::escape},
    {SDLK_TAB, Key::tab},
    {SDLK_BACKSPACE, Key::backspace},
    {SDLK_DELETE, Key::del},
    {SDLK_HOME, Key::home},
    {SDLK_END, Key::end},
    {SDLK_LSHIFT, Key::shift},
    {SDLK_RSHIFT, Key::shift},
    {SDLK_LCTRL, Key::control},
    {SDLK_RCTRL, Key::control},
    {SDLK_LALT, Key::alt},
    {SDLK_RALT, Key::alt},
};

// The engine's numbers differ from SDL's, where the middle button comes before the right one.
const std::map<int, int> MOUSE_BUTTONS{{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}};

// The D-pad's buttons must stay out of this table: FeedPadButton turns to the D-pad's axes when a
// code is not found here.
const std::map<int, PadButton> PAD_BUTTONS{
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LB},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RB},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::BACK},
    {SDL_CONTROLLER_BUTTON_START, PadButton::START},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LEFT_STICK},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RIGHT_STICK},
};

const std::map<int, PadAxis> PAD_AXES{
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::leftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::leftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::rightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::rightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::leftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::rightTrigger},
};

template <class Value>
std::optional<Value> Translate(const std::map<int, Value>& table, int code) {
  const auto found = table.find(code);
  return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
  // This counts from the first letter or digit, so the Keys from a to z and from digit0 on must be
  // consecutive: SDLK_c is two after SDLK_a and gives the Key two after Key::a.
  if (code >= SDLK_a && code <= SDLK_z) return after(Key::a, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return after(Key::digit0, code - SDLK_0);
  return Translate(KEYS, code);
}

void FeedKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym.sym);
  if (!key) return;
  // A held erasing key goes on erasing, as it does in any text field.
  if (event.repeat && (key == Key::backspace || key == Key::del)) Input::instance().FeedKey(*key, false);
  Input::instance().FeedKey(*key, event.state == SDL_PRESSED);
}

void FeedPadAxis(const SDL_ControllerAxisEvent& event) {
  const std::optional<PadAxis> axis = Translate(PAD_AXES, event.axis);
  if (!axis) return;
  const float raw = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
  // The travel beyond the dead zone is stretched over the whole range, so that the value grows
  // from 0 at its edge without a jump: a raw -0.575 gives (0.575 - 0.15) / 0.85 = 0.5, and then
  // -0.5 with its sign.
  const float value = Sign(raw) * InverseLerp(DEAD_ZONE, 1, std::abs(raw));
  // SDL's sticks give negative values when pushed up, while the engine counts upwards.
  const bool countsDownwards = axis == PadAxis::leftY || axis == PadAxis::rightY;
  Input::instance().FeedPadAxis(*axis, countsDownwards ? -value : value);
}

// From shares of the window, counted from its top left.
Vec2 ScreenPoint(Vec2 share) { return Vec2(share.x, 1 - share.y) * Engine::instance().ScreenSize(); }

}  // namespace

// SDL also announces the pads that were plugged in before this as added devices, so the first one
// is opened by ChoosePad and not here.
InputDevices::InputDevices(SDL_Window& window) : m_window(window) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Gamepads will not work: {}", SDL_GetError());
}

void InputDevices::Feed(const SDL_Event& event) {
  Input& input = Input::instance();
  switch (event.type) {
    case SDL_MOUSEMOTION: return input.FeedMouseMove(MousePoint(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The position goes first, so that the click counts where it happened and not where the last
      // motion ended.
      input.FeedMouseMove(MousePoint(event.button.x, event.button.y));
      if (const auto button = Translate(MOUSE_BUTTONS, event.button.button)) {
        input.FeedMouseButton(*button, event.button.state == SDL_PRESSED);
      }
      return;
    case SDL_MOUSEWHEEL: return input.FeedWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FeedFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FeedKey(event.key);
    case SDL_TEXTINPUT: return input.FeedText(event.text.text);
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: return ChoosePad();
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return FeedPadButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return FeedPadAxis(event.caxis);
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
      // Releases may go unseen while another window has the focus. With its slot emptied, a finger
      // that is still down is ignored until it touches anew.
      m_fingers = {};
      return input.FeedReleaseAll();
    default: return;
  }
}

void InputDevices::UpdateVibration() {
  const Vec2 motors = Input::instance().Vibration();
  // The exchange returns the strength of the previous call, so the first zero after a rumble is
  // still sent and stops the motors at once, while further zeros are skipped.
  const bool wasStill = std::exchange(m_vibration, motors) == Vec2(0);
  if (!m_pad || (wasStill && motors == Vec2(0))) return;
  // The clamp keeps the cast within 16 bits: 0.5 gives 32767, and 1.5 gives 65535 as 1 does.
  const auto strength = [](float share) { return static_cast<Uint16>(Clamp01(share) * SDL_MAX_UINT16); };
  SDL_GameControllerRumble(m_pad.get(), strength(motors.x), strength(motors.y), RUMBLE_MILLISECONDS);
}

void InputDevices::FeedFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad's fingers already move the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // A new finger takes the first free slot, and a known one finds its own. The slot's index is the
  // number that Input sees, so it must not shift when others lift: with fingers in 0 and 1,
  // lifting the first leaves the second in 1, and the next touch gets 0.
  const auto slot = std::ranges::find_if(m_fingers, [&](const std::optional<SDL_FingerID>& held) {
    return event.type == SDL_FINGERDOWN ? !held : held == event.fingerId;
  });
  // An eleventh finger finds no free slot; its later moves and its lift match none and end here
  // too.
  if (slot == m_fingers.end()) return;

  const int finger = static_cast<int>(slot - m_fingers.begin());
  const Vec2 point = ScreenPoint({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) {
    *slot = event.fingerId;
    Input::instance().FeedTouchDown(finger, point);
  } else if (event.type == SDL_FINGERUP) {
    slot->reset();
    Input::instance().FeedTouchUp(finger, point);
  } else {
    Input::instance().FeedTouchMove(finger, point);
  }
}

void InputDevices::FeedPadButton(const SDL_ControllerButtonEvent& event) {
  Input& input = Input::instance();
  if (const auto button = Translate(PAD_BUTTONS, event.button)) {
    return input.FeedPadButton(*button, event.state == SDL_PRESSED);
  }
  // Reading both buttons anew lets opposite directions cancel: right with left gives 1 - 1 = 0,
  // and letting go of left then gives 1.
  const auto axis = [this](SDL_GameControllerButton more, SDL_GameControllerButton less) {
    return static_cast<float>(IsHeld(more) - IsHeld(less));
  };
  input.FeedPadAxis(PadAxis::dpadX, axis(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
  input.FeedPadAxis(PadAxis::dpadY, axis(SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
}

// The pad in use stays for as long as it is plugged in; then any other takes over.
void InputDevices::ChoosePad() {
  if (m_pad && SDL_GameControllerGetAttached(m_pad.get())) return;
  // The old pad is closed and reported as gone before the search, so Input hears of a
  // disconnection even when another pad takes over at once.
  m_pad.reset();
  Input::instance().FeedPadConnected(false);
  // Opening gives null for a joystick that SDL cannot use as a gamepad, and the loop tries the
  // next. SDL sends button and axis events for opened pads.
  for (int i = 0; i < SDL_NumJoysticks() && !m_pad; ++i) m_pad.reset(SDL_GameControllerOpen(i));
  if (m_pad) Input::instance().FeedPadConnected(true);
}

bool InputDevices::IsHeld(SDL_GameControllerButton button) const {
  return m_pad && SDL_GameControllerGetButton(m_pad.get(), button) != 0;
}

// The mouse counts in the window's points, which on a dense display are larger than pixels.
Vec2 InputDevices::MousePoint(int x, int y) const {
  // The sizes start at 0 and are raised to at least 1 before the division. In a window of 800 by
  // 600 points, (200, 150) is the share (0.25, 0.25), which ScreenPoint turns into (0.25, 0.75) of
  // the screen.
  int width = 0, height = 0;
  SDL_GetWindowSize(&m_window, &width, &height);
  return ScreenPoint(Vec2(x, y) / Vec2(std::max(width, 1), std::max(height, 1)));
}

}  // namespace zorvath
