/*
 * Turns a finger's place or a key into a number, and the number back into the place of the handle
 * and the share of the fill. Both SetValue and SetRange go through SetValueSilently, which snaps,
 * limits and shows the value; only SetValue tells the listeners.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace zorvath {
namespace {

constexpr float KEY_STEPS = 10;
// Of the box's height, what the frame of the selection leaves out above and below.
constexpr float FOCUS_INSET = 13;

}  // namespace

REGISTER_COMPONENT(Slider);

void Slider::Declare(Fields& fields) {
  Control::Declare(fields);
  fields.Add("value", m_value);
  fields.Add("min", m_min);
  fields.Add("max", m_max);
  fields.Add("step", m_step);
  fields.Add("margin", m_margin);
  fields.Add("handle", m_handle);
  fields.Add("fill", m_fill);
  fields.Add("onChange", m_onChange);
}

void Slider::Validate() {
  Control::Validate();
  m_onChange.Validate(object());
}

void Slider::SetValue(float value) {
  const float before = m_value;
  SetValueSilently(value);
  // Compares after snapping, so a drag within one step is silent.
  if (m_value == before) return;
  m_onChange.Invoke(object());
  changed.Fire(m_value);
}

void Slider::SetValueSilently(float value) {
  // Multiples count from zero, not from m_min. The limits come after: with a step of 2 and a
  // maximum of 5, the value 5 rounds to 6 and ends as 5.
  if (m_step > 0) value = std::round(value / m_step) * m_step;
  m_value = std::max(m_min, std::min(value, m_max));
  Show();
}

void Slider::SetRange(float min, float max) {
  m_min = min;
  m_max = max;
  SetValueSilently(m_value);
}

void Slider::PaintBehind(Painter& painter) const {
  const Rect box = Box();
  PaintFocus(painter, {box.min + Vec2(0, FOCUS_INSET), box.max - Vec2(0, FOCUS_INSET)});
}

bool Slider::OnStep(Side side) {
  // Up and down are left to move the selection; left and right are taken even at the end of the
  // range.
  if (side != Side::left && side != Side::right) return false;
  const float step = m_step > 0 ? m_step : (m_max - m_min) / KEY_STEPS;
  SetValue(m_value + (side == Side::left ? -step : step));
  return true;
}

void Slider::FollowFinger() {
  const Rect box = Box();
  // In a box from -100 to 100 with a margin of 20, a finger at 40 is 120 / 160 = 0.75 of the way.
  SetValue(Lerp(m_min, m_max, InverseLerp(box.min.x + m_margin, box.max.x - m_margin, PressPoint().x)));
}

void Slider::Show() {
  const Rect box = Box();
  const float share = InverseLerp(m_min, m_max, m_value);
  if (m_fill) m_fill->SetFill(share);
  if (m_handle)
    m_handle->SetLocalPosition({Lerp(box.min.x + m_margin, box.max.x - m_margin, share), m_handle->LocalPosition().y});
}

}  // namespace zorvath
