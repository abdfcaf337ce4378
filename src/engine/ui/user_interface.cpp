/*
 * Routes the pointer, the wheel, touches and keys to the controls once a frame. A grip ties a
 * finger to the control that it pressed, and later moves go to that control wherever the finger
 * is, unless a scroll view takes the drag over. Keys go to the selected control, which is tracked
 * apart from hovering and grips. Calls into controls run inside Guarded.
 */
#include "engine/ui/user_interface.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace zorvath {
namespace {

// In canvas pixels.
constexpr float DRAG_THRESHOLD = 14;
constexpr float WHEEL_STEP = 80;

constexpr std::pair<Key, Side> ARROWS[] = {
    {Key::up, Side::up}, {Key::down, Side::down}, {Key::left, Side::left}, {Key::right, Side::right}};

// Null also for a widget that has no Control on its object, such as a plain image that blocks the
// pointer.
Control* ControlOf(Widget* widget) { return widget ? widget->TryGet<Control>() : nullptr; }

}  // namespace

void UserInterface::Update() {
  const Input& input = Input::instance();
  // On a touch screen without a finger down, nothing is hovered.
  const bool pointing = !input.IsTouchScreen() || !input.Touches().empty();
  Widget* under = pointing ? WidgetAt(input.Pointer()) : nullptr;
  m_pointerOverControl = under != nullptr;
  Hover(ControlOf(under));

  // Starts from the widget and not from a control, so the wheel also works over a plain image that
  // stops the pointer. A positive wheel scrolls back towards the start.
  if (under && input.Wheel() != 0) {
    if (auto* view = under->object().TryGetAbove<ScrollView>())
      view->ScrollTo(view->Offset() - input.Wheel() * WHEEL_STEP);
  }

  for (const Touch& touch : input.Touches()) {
    if (touch.phase == Touch::Phase::began) BeginGrip(touch);
    // Looked up after BeginGrip, which changes the vector. The control may be gone by now, hence
    // the second test.
    const auto grip = std::ranges::find(m_grips, touch.finger, &Grip::finger);
    if (grip == m_grips.end() || !grip->control) continue;
    grip->control->Guarded([&] {
      if (touch.phase == Touch::Phase::moved) MoveGrip(*grip, touch);
      if (touch.phase == Touch::Phase::ended) EndGrip(*grip, touch);
    });
  }
  ReadKeys();
}

void UserInterface::Hover(Control* control) {
  if (Control* left = m_hovered.get(); left && left != control) left->Guarded([left] { left->SetHovered(false); });
  m_hovered = control;
  // Runs every frame, but SetHovered ignores a repeat. A control that was switched off and on
  // again under the pointer has lost its flag and reports enter anew.
  if (control) control->Guarded([control] { control->SetHovered(true); });
}

void UserInterface::BeginGrip(const Touch& touch) {
  // EndGrip leaves its grip in the list, so an old one of the same finger goes here.
  std::erase_if(m_grips, [&](const Grip& grip) { return grip.finger == touch.finger; });
  Control* control = ControlOf(WidgetAt(touch.position));
  // A press anywhere else drops the selection; a press on the selected control keeps it.
  if (m_selected != control) m_selected = nullptr;
  // A second finger on a control that is already held gets no grip.
  if (!control || control->m_pressed) return;
  const Vec2 point = Canvas::FromScreen(touch.position);
  m_grips.push_back({touch.finger, control, point});
  control->Guarded([&] { control->Press(point); });
}

void UserInterface::MoveGrip(Grip& grip, const Touch& touch) {
  const Vec2 point = Canvas::FromScreen(touch.position);
  if (!grip.control->KeepsDrag() && Distance(point, grip.start) > DRAG_THRESHOLD) {
    if (Control* view = grip.control->object().TryGetAbove<ScrollView>()) {
      // The first control reports onUp but gets no click, because the grip now belongs to the
      // view.
      grip.control->Release();
      grip.control = view;
      // Pressed at the starting point, so the Drag below moves the content by the whole distance
      // so far, threshold included.
      view->Press(grip.start);
    }
  }
  grip.control->Drag(point);
}

void UserInterface::EndGrip(const Grip& grip, const Touch& touch) {
  Control& control = *grip.control;
  // Has to be worked out before Release, which clears the press.
  const bool clicked = control.IsPressed() && ControlOf(WidgetAt(touch.position)) == &control;
  control.Release();
  if (clicked) control.Click();
}

void UserInterface::ReadKeys() {
  const Input& input = Input::instance();
  Control* selected = Selected();
  if (!selected) return;
  selected->Guarded([&] {
    if (input.Pressed(Key::enter)) selected->Click();
    for (const auto& [key, side] : ARROWS) {
      // Asks for the selected control afresh, so two arrows in one frame make two moves in a row.
      if (input.Pressed(key)) MoveSelection(side);
    }
  });
}

Widget* UserInterface::WidgetAt(Vec2 screenPoint) const {
  Widget* foremost = nullptr;
  for (const Ref<Canvas>& canvas : m_canvases) {
    // Skips a canvas of lower order than the one found so far; at equal order the later in the
    // list wins.
    if (!canvas || !canvas->IsLive() || (foremost && foremost->GetCanvas().Order() > canvas->Order())) continue;
    if (Widget* widget = canvas->WidgetAt(Canvas::FromScreen(screenPoint))) foremost = widget;
  }
  return foremost;
}

Vec2 UserInterface::ScreenPointOf(const Control& control) const {
  return Canvas::ToScreen(control.GetCanvas().FrameOf(control.object()).Point(control.Box().Centre()));
}

Reach UserInterface::ReachOf(const Control& control) const {
  // The checks run in order and the first that fails gives the answer. The last one asks what a
  // touch on the control's middle would hit.
  if (!control.IsLive() || !control.GetCanvas().Shows(control)) return Reach::hidden;
  if (!control.IsInteractable()) return Reach::disabled;
  const Vec2 point = ScreenPointOf(control);
  if (!Rect{{0, 0}, Engine::instance().ScreenSize()}.Contains(point)) return Reach::offScreen;
  return ControlOf(WidgetAt(point)) == &control ? Reach::reachable : Reach::covered;
}

// A selected control that is not live reads as none but is not forgotten, so it counts again once
// it is live.
Control* UserInterface::Selected() const { return m_selected && m_selected->IsLive() ? m_selected.get() : nullptr; }

void UserInterface::MoveSelection(Side side) {
  Control* from = Selected();
  // The control gets the key before navigation is considered, so a slider takes left and right
  // even with navigation off.
  if (!from || (from->IsInteractable() && from->OnStep(side)) || !from->Navigates()) return;
  Control* to = from->Neighbour(side);
  // Stops at a neighbour that can't be used; it does not look past it for the next one.
  if (!to || !to->IsLive() || !to->IsInteractable()) return;
  Select(to);
  if (auto* view = to->object().TryGetAbove<ScrollView>()) view->Reveal(to->object());
}

}  // namespace zorvath
