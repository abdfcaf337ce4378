// What a player can do, fed to the game as a device would feed it.

#include <cctype>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/user_interface.h"
#include "play/commands.h"

namespace zorvath {
namespace {

// Uses the camera as it is at the moment of the call.
Vec2 OnScreen(Vec2 world) { return Camera::Main().WorldToScreen(world); }

// Frames run both while the finger is down and after it lifts, so the game gets to update on each
// state.
void TapScreen(Play& play, Vec2 point) {
  Input::instance().FeedTouchDown(0, point);
  play.RunFrames(2);
  Input::instance().FeedTouchUp(0, point);
  play.RunFrames(2);
}

// Finds the one control whose path ends in the given text. No match, only hidden matches, or
// several that are not hidden each fail with their own message.
Control& VisibleControl(const std::string& ending) {
  std::vector<Control*> visible;
  bool exists = false;
  for (const auto& object : World::instance().Objects()) {
    Control* control = object->TryGet<Control>();
    // The slash put before both sides makes the match start at a whole name: "play" finds
    // "menu/play" but not "menu/replay". It also lets a full path match.
    if (!control || !('/' + object->Path()).ends_with('/' + ending)) continue;
    exists = true;
    // Hidden controls are passed over, so they cannot make a name ambiguous. Covered ones still
    // count, and ReachablePoint reports them.
    if (UserInterface::instance().ReachOf(*control) != Reach::hidden) visible.push_back(control);
  }
  if (visible.empty()) Fail("{}", exists ? "the control is hidden" : "there is no such control");
  if (visible.size() > 1) Fail("it could be {} or {}", visible[0]->object().Path(), visible[1]->object().Path());
  return *visible.front();
}

void Click(Play& play, Arguments& arguments) { TapScreen(play, ReachablePoint(VisibleControl(arguments.Rest()))); }

// The finger stays on its line across the screen, even if the camera moves meanwhile.
void Drag(Play& play, Arguments& arguments) {
  const Vec2 from = OnScreen(arguments.Point());
  const Vec2 to = OnScreen(arguments.Point());
  // At least one frame, even for a duration of 0, so the division in the loop is never by zero.
  const float frames = std::max(1.f, std::round((arguments.IsEmpty() ? 0.5f : arguments.Float()) * Time::FRAME_RATE));
  Input& input = Input::instance();
  input.FeedTouchDown(0, from);
  play.RunFrames(2);
  // Counting from 1 makes the last move land on the end point: with 4 frames the finger is at
  // 0.25, 0.5, 0.75 and 1 of the way.
  for (int frame = 1; frame <= static_cast<int>(frames); ++frame) {
    input.FeedTouchMove(0, Lerp(from, to, static_cast<float>(frame) / frames));
    play.RunFrames(1);
  }
  // The finger rests at the end point for one more frame before it lifts.
  play.RunFrames(1);
  input.FeedTouchUp(0, to);
  play.RunFrames(2);
}

void TouchScreen(Play& play, Arguments& arguments) {
  // The values index MOTIONS, so both lists must keep the same order.
  enum class Motion { down, move, up };
  constexpr std::array MOTIONS{PutFingerDown, MoveFinger, LiftFinger};
  // Commands count fingers from 1 and the input from 0, so `touch 2 down X Y` feeds finger 1.
  const int finger = arguments.Int() - 1;
  if (finger != 0 && finger != 1) Fail("the fingers are 1 and 2");
  const auto motion = static_cast<std::size_t>(arguments.Named<Motion>());
  MOTIONS[motion](play, arguments.Point(), finger);
}

void UseMouse(Play& play, Arguments& arguments) {
  enum class Motion { down, up, move };
  // The order gives the number that is fed: left is 0, right is 1.
  enum class MouseButton { left, right };
  // The motion decides what follows: `mouse move` takes a point, while `mouse down` and `mouse up`
  // take a button and act without moving the mouse.
  if (const auto motion = arguments.Named<Motion>(); motion == Motion::move) {
    Input::instance().FeedMouseMove(OnScreen(arguments.Point()));
  } else {
    Input::instance().FeedMouseButton(static_cast<int>(arguments.Named<MouseButton>()), motion == Motion::down);
  }
  play.RunFrames(1);
}

// Ignores case, and returns nothing for a name that fits no key, which PressKey refuses and Type
// accepts.
std::optional<Key> KeyNamed(std::string name) {
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  static const std::map<std::string, Key> OTHER_NAMES{
      {" ", Key::space}, {"return", Key::enter}, {"esc", Key::escape}, {"delete", Key::del}};
  if (OTHER_NAMES.contains(name)) return OTHER_NAMES.at(name);
  // Enumerators cannot start with a digit, so "7" is looked up as "digit7" before the plain name
  // is tried.
  const std::optional<Key> digit = EnumFromName<Key>("digit" + name);
  return digit ? digit : EnumFromName<Key>(name);
}

// The text arrives while the key is down. A character with no key of its own is still fed as text.
void Strike(Play& play, std::optional<Key> key, const std::string& text) {
  if (key) Input::instance().FeedKey(*key, true);
  Input::instance().FeedText(text);
  play.RunFrames(1);
  if (key) Input::instance().FeedKey(*key, false);
  play.RunFrames(1);
}

void PressKey(Play& play, Arguments& arguments) {
  const std::string name = arguments.Word();
  if (!KeyNamed(name)) Fail("there is no such key");
  // A name of one byte is also fed as the text it types, in its original case: `key A` presses the
  // same key as `key a` but types "A".
  Strike(play, KeyNamed(name), name.size() == 1 ? name : "");
}

void Type(Play& play, Arguments& arguments) {
  const std::string text = arguments.Rest();
  // In UTF-8, every byte of a character after its first has 10 as its top bits.
  const auto continuesLetter = [&text](std::size_t i) { return (text[i] & 0xc0) == 0x80; };
  // Goes through whole characters, so the two bytes of "é" make one strike. The inner loop stops
  // at the end of the text because the terminating zero there is not a continuation byte.
  for (std::size_t start = 0, end = 1; start < text.size(); start = end++) {
    while (continuesLetter(end)) ++end;
    const std::string letter = text.substr(start, end - start);
    Strike(play, KeyNamed(letter), letter);
  }
}

// Connects a pad on first use, so scripts need no command for it.
Input& PluggedPad() {
  if (!Input::instance().IsPadConnected()) Input::instance().FeedPadConnected(true);
  return Input::instance();
}

void PressPadButton(Play& play, Arguments& arguments) {
  const auto button = arguments.Named<PadButton>();
  for (const bool down : {true, false}) {
    PluggedPad().FeedPadButton(button, down);
    play.RunFrames(2);
  }
}

void MoveAxis(Play& play, Arguments& arguments) {
  const auto axis = arguments.Named<PadAxis>();
  // The axis is fed once and not brought back; a script that wants it centred has to feed 0
  // itself.
  PluggedPad().FeedPadAxis(axis, arguments.Float());
  play.RunFrames(1);
}

void UnplugPad(Play& play, Arguments&) {
  Input::instance().FeedPadConnected(false);
  play.RunFrames(1);
}

const Commands DEVICES{
    {"click", Click},
    {"tap", [](Play& play, Arguments& arguments) { TapScreen(play, OnScreen(arguments.Point())); }},
    {"drag", Drag},
    {"touch", TouchScreen},
    {"mouse", UseMouse},
    {"key", PressKey},
    {"type", Type},
    {"pad", PressPadButton},
    {"axis", MoveAxis},
    {"unplug", UnplugPad},
};

}  // namespace

Vec2 ReachablePoint(const Control& control) {
  const UserInterface& interface = UserInterface::instance();
  const Reach reach = interface.ReachOf(control);
  const Vec2 point = interface.ScreenPointOf(control);
  // Names the widget in the way if there is one at the point. Otherwise the next check reports the
  // control as covered.
  if (reach == Reach::covered && interface.WidgetAt(point)) {
    Fail("the control is covered by {}", interface.WidgetAt(point)->object().Path());
  }
  if (reach != Reach::reachable) Fail("the control is {}", EnumName(reach));
  return point;
}

void PutFingerDown(Play& play, Vec2 world, int finger) {
  // Converts the point on each call, so between separate touch commands a finger follows the
  // camera, unlike in Drag.
  Input::instance().FeedTouchDown(finger, OnScreen(world));
  play.RunFrames(1);
}

void MoveFinger(Play& play, Vec2 world, int finger) {
  Input::instance().FeedTouchMove(finger, OnScreen(world));
  play.RunFrames(1);
}

void LiftFinger(Play& play, Vec2 world, int finger) {
  Input::instance().FeedTouchUp(finger, OnScreen(world));
  play.RunFrames(1);
}

}  // namespace zorvath
