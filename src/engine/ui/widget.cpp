/*
 * Works out widget boxes, narrows the inherited canvas state and lays out grids. Boxes start from
 * OwnBox: Box uses it directly, or borrows through BoxOf from another widget on the same object.
 * Masks and groups change the CanvasState they are handed, while a layout moves its children.
 */
#include "engine/ui/widget.h"

#include "engine/ui/canvas.h"

namespace zorvath {

REGISTER_COMPONENT(Mask);
REGISTER_COMPONENT(Group);
REGISTER_COMPONENT(Layout);

void Widget::Declare(Fields& fields) {
  fields.Add("size", m_size);
  fields.Add("pivot", m_pivot);
}

std::optional<Rect> Widget::OwnBox() const {
  if (!HasSize()) return std::nullopt;
  return Rect{-m_size * m_pivot, m_size * (Vec2(1, 1) - m_pivot)};
}

Rect Widget::Box() const {
  const std::optional<Rect> own = OwnBox();
  return own ? *own : BoxOf(object());
}

Rect Widget::BoxOf(const Object& object) {
  for (const auto& component : object.Components()) {
    // Asks OwnBox rather than Box, since Box calls back here for a widget without a size.
    const Widget* widget = Object::As<Widget>(component.get());
    if (const std::optional<Rect> box = widget ? widget->OwnBox() : std::nullopt) return *box;
  }
  return {};
}

Canvas& Widget::GetCanvas() const { return object().GetAbove<Canvas>(); }

void Mask::Restrict(CanvasState& state) const { state.ClipTo(Box()); }

void CanvasState::ClipTo(const Rect& box) {
  const Rect window = toCanvas.Bounds(box);
  // Clamping both corners to the old clip leaves an empty area at its edge when the boxes do not
  // meet.
  clip = clip ? Rect{clip->Clamp(window.min), clip->Clamp(window.max)} : window;
}

void Group::Declare(Fields& fields) {
  fields.Add("opacity", m_opacity);
  fields.Add("takesPointer", m_takesPointer);
  fields.Add("onTop", m_onTop);
}

void Group::Restrict(CanvasState& state) const {
  state.tint.a *= Clamp01(m_opacity);
  state.takesPointer &= m_takesPointer && m_opacity > 0;
  if (m_onTop) state.clip.reset();
}

void Layout::Declare(Fields& fields) {
  fields.Add("pivot", m_pivot);
  fields.Add("cell", m_cell);
  fields.Add("columns", m_columns);
}

void Layout::Arrange() {
  const int count = static_cast<int>(std::ranges::count_if(object().Children(), &Object::IsSwitchedOn));
  const int columns = m_columns > 0 ? m_columns : std::max(count, 1);
  // Rounds the rows up: 5 children in 2 columns give (5 + 1) / 2 = 3. The size must be set before
  // Box reads it.
  m_size = m_cell * Vec2(columns, (count + columns - 1) / columns);

  const Rect box = Box();
  int index = 0;
  for (Object* child : object().Children()) {
    if (!child->IsSwitchedOn()) continue;
    const Vec2 offset = m_cell * (Vec2(index % columns, index / columns) + Vec2(0.5f, 0.5f));
    const Vec2 position(box.min.x + offset.x, box.max.y - offset.y);
    if (child->LocalPosition() != position) child->SetLocalPosition(position);
    ++index;
  }
}

}  // namespace zorvath
