/*
 * Moves the content object along one axis to show the part at m_offset. Drags, the wheel, Reveal
 * and the glide after a drag all end in ScrollTo, which limits the offset, moves content and
 * thumb, and stops the glide. A caller that wants the glide to go on must therefore set m_glide
 * afterwards.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace zorvath {
namespace {

constexpr float GLIDE_KEPT_EACH_FRAME = 0.86f;
constexpr float GLIDE_KEPT_WHILE_HELD = 0.5f;
constexpr float SLOWEST_GLIDE = 0.5f;
constexpr float SHORTEST_THUMB = 48;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Declare(Fields& fields) {
  Control::Declare(fields);
  fields.Add("content", m_content);
  fields.Add("thumb", m_thumb);
  fields.Add("horizontal", m_horizontal);
}

void ScrollView::AfterUpdate() {
  // While held, the glide moves nothing but halves each frame, so a finger that rests before it
  // lifts leaves little of it.
  const float glide = m_glide * (IsPressed() ? GLIDE_KEPT_WHILE_HELD : GLIDE_KEPT_EACH_FRAME);
  ScrollTo(m_offset + (IsPressed() ? 0 : m_glide));
  if (std::abs(glide) > SLOWEST_GLIDE) m_glide = glide;
}

void ScrollView::OnDrag(Vec2 delta) {
  // Pushing the content up by 12 raises a vertical offset by 12.
  const float step = -Dot(delta, Axis());
  ScrollTo(m_offset + step);
  m_glide = step;
}

void ScrollView::ScrollTo(float offset) {
  // The layout has to be arranged before its box is measured.
  if (auto* layout = m_content->TryGet<Layout>()) layout->Arrange();
  const Rect content = BoxOf(*m_content);
  // Content shorter than the view has a range of 0 and stays at its beginning.
  const float range = std::max(Span(content) - Span(Box()), 0.f);
  m_offset = std::clamp(offset, 0.f, range);
  m_glide = 0;
  MoveAlong(*m_content, Begin(Box()) - Begin(content) - m_offset);
  if (m_thumb) PlaceThumb(range);
}

void ScrollView::Reveal(const Object& item) {
  // Brings the layout up to date before the item is measured.
  ScrollTo(m_offset);
  const Canvas& canvas = GetCanvas();
  const Rect box = (canvas.FrameOf(object()).Inverse() * canvas.FrameOf(item)).Bounds(BoxOf(item));
  const float before = Begin(Box()) - Begin(box);
  const float beyond = Span(box) - Span(Box()) - before;
  // In a view of 300, an item of 80 that begins at 260 sticks out by 40, so the offset grows by
  // 40.
  ScrollTo(m_offset + (before > 0 ? -before : std::max(beyond, 0.f)));
}

void ScrollView::MoveAlong(Object& object, float distance) const {
  const Vec2 position = object.LocalPosition();
  object.SetLocalPosition(m_horizontal ? Vec2(distance, position.y) : Vec2(position.x, -distance));
}

void ScrollView::PlaceThumb(float range) const {
  m_thumb->SetEnabled(range > 0);
  if (range <= 0) return;
  const float view = Span(Box());
  // The thumb takes the share of the view that the view takes of the content: a view of 300 with a
  // range of 600 gives 300 * 300 / 900 = 100.
  const float length = std::max(view * view / (view + range), SHORTEST_THUMB);
  m_thumb->SetSize(m_horizontal ? Vec2(length, m_thumb->Size().y) : Vec2(m_thumb->Size().x, length));
  MoveAlong(m_thumb->object(), Begin(Box()) + length / 2 + (view - length) * m_offset / range);
}

}  // namespace zorvath
