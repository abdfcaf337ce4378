/*
 * Animates and paints buttons, and keeps a toggle's mark in step with its state. Update moves two
 * values between 0 and 1, Decorate turns them into an offset, a scale and a tint, and PaintBehind
 * draws the lip and the focus frame to match.
 */
#include "engine/ui/button.h"

#include "engine/ui/image.h"
#include "engine/ui/painter.h"

namespace zorvath {
namespace {

constexpr Color LIP_SHADE{0.7f, 0.72f, 0.78f, 1};
constexpr Color PRESSED_SHADE{0.9f, 0.9f, 0.93f, 1};
// Shares of the way that are covered in a frame.
constexpr float RISE_RATE = 0.34f, SWELL_RATE = 0.4f;
// In pixels, on the longer side: a wide button swells no further than a small one.
constexpr float SWELL = 6;

}  // namespace

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);

void Button::Declare(Fields& fields) {
  Control::Declare(fields);
  fields.Add("depth", m_depth);
  fields.Add("disabledTint", m_disabledTint);
  fields.Add("disabledImage", m_disabledImage);
}

void Button::OnFieldsChanged() {
  if (auto* face = TryGet<Image>()) face->SetStandIn(IsInteractable() ? SpriteImage() : m_disabledImage);
}

void Button::SetDisabledImage(SpriteImage image) {
  m_disabledImage = image;
  OnFieldsChanged();
}

void Button::Update() {
  // Sinks at once but rises gradually, also when the pointer slides off while still pressing.
  m_sunk = IsPressed() && IsHovered() ? 1 : MoveTowards(m_sunk, 0, RISE_RATE);
  m_swollen = MoveTowards(m_swollen, IsInteractable() && (IsHovered() || IsSelected()) ? 1 : 0, SWELL_RATE);
}

void Button::OnDeactivate() {
  Control::OnDeactivate();
  m_sunk = m_swollen = 0;
}

void Button::Decorate(CanvasState& state) const {
  const Vec2 size = Size();
  // A button of 200 by 80 grows by 6 / 200 to 1.03 times its size. SWELL among the sizes keeps the
  // divisor above zero for an empty box.
  const float scale = 1 + m_swollen * SWELL / std::max({size.x, size.y, SWELL});
  state.toCanvas = state.toCanvas * Affine::From({0, -m_depth * m_sunk}, 0, {scale, scale});
  state.tint = state.tint * (IsInteractable() ? Lerp(Color(), PRESSED_SHADE, m_sunk) : m_disabledTint);
}

void Button::PaintBehind(Painter& painter) const {
  // Decorate has already lowered everything by the sunk part, so only the rest remains: half sunk
  // at depth 8, both are 4, and the lip stays put.
  const Vec2 drop(0, -m_depth * (1 - m_sunk));
  const Rect box = Box();
  PaintFocus(painter, {box.min + drop, box.max});
  const auto* face = TryGet<Image>();
  if (face && face->IsEnabled() && m_depth > 0) face->PaintCopy(painter, drop, LIP_SHADE);
}

void Toggle::Declare(Fields& fields) {
  Button::Declare(fields);
  fields.Add("isOn", m_on);
  fields.Add("mark", m_mark);
}

void Toggle::OnFieldsChanged() {
  Button::OnFieldsChanged();
  if (m_mark) m_mark->SetActive(m_on);
}

void Toggle::SetOn(bool on) {
  m_on = on;
  OnFieldsChanged();
}

}  // namespace zorvath
