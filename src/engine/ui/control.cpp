/*
 * Turns what the pointer does into a control's state, hooks and actions. UserInterface decides
 * which control a finger holds, calls Press, Drag and Release on it, and calls Click separately
 * when the finger lifts over the same control. In a press or a drag the state changes first, then
 * the virtual hook runs, then the action, so the action's receiver finds a derived control up to
 * date.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "engine/ui/user_interface.h"

namespace zorvath {
namespace {

// In pixels, between the box and its frame.
constexpr float FOCUS_GAP = 7;

}  // namespace

REGISTER_COMPONENT(Control);

void Control::Declare(Fields& fields) {
  Widget::Declare(fields);
  fields.Add("interactable", m_interactable);
  fields.Add("onEnter", m_onEnter);
  fields.Add("onExit", m_onExit);
  fields.Add("onDown", m_onDown);
  fields.Add("onDrag", m_onDrag);
  fields.Add("onUp", m_onUp);
  fields.Add("onClick", m_onClick);
  fields.Add("focusImage", m_focusImage);
  for (Side side : {Side::up, Side::down, Side::left, Side::right})
    fields.Add(EnumName(side), m_neighbours[static_cast<std::size_t>(side)]);
}

void Control::Validate() {
  for (const Action* action : {&m_onEnter, &m_onExit, &m_onDown, &m_onDrag, &m_onUp, &m_onClick})
    action->Validate(object());
}

// Calls neither onExit nor onUp; a Release that comes later finds nothing pressed and stays
// silent.
void Control::OnDeactivate() { m_hovered = m_pressed = false; }

void Control::SetInteractable(bool interactable) {
  m_interactable = interactable;
  OnFieldsChanged();
}

void Control::PaintFocus(Painter& painter, const Rect& box) const {
  if (m_focusImage && IsSelected()) painter.Picture(m_focusImage, {box.min - FOCUS_GAP, box.max + FOCUS_GAP}, Color());
}

bool Control::IsSelected() const { return UserInterface::instance().Selected() == this; }

void Control::Select() { UserInterface::instance().Select(this); }

void Control::Click() {
  if (!IsLive() || !m_interactable) return;
  OnClick();
  m_onClick.Invoke(object());
  clicked.Fire();
}

void Control::SetHovered(bool hovered) {
  if (m_hovered == hovered || !IsLive()) return;
  m_hovered = hovered;
  (hovered ? m_onEnter : m_onExit).Invoke(object());
}

void Control::Press(Vec2 canvasPoint) {
  if (!IsLive() || !m_interactable) return;
  m_pressed = true;
  // Must come before OnDown, because a slider reads PressPoint there.
  m_pressPoint = FromCanvas(canvasPoint);
  OnDown();
  m_onDown.Invoke(object());
}

void Control::Drag(Vec2 canvasPoint) {
  if (!IsPressed()) return;
  // Both points are in the object's own frame: going from x 10 to x 25 gives the hook a delta of
  // 15.
  const Vec2 before = std::exchange(m_pressPoint, FromCanvas(canvasPoint));
  OnDrag(m_pressPoint - before);
  m_onDrag.Invoke(object());
}

void Control::Release() {
  // Asks m_pressed and not IsPressed, so a control made non-interactable during a press still
  // reports onUp.
  if (std::exchange(m_pressed, false)) m_onUp.Invoke(object());
}

Vec2 Control::FromCanvas(Vec2 canvasPoint) const { return GetCanvas().FrameOf(object()).Inverse().Point(canvasPoint); }

}  // namespace zorvath
