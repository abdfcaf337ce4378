#pragma once

#include "engine/ui/control.h"

namespace zorvath {

class Image;

// A window onto its `content`, a child with a box (usually a Layout) that the finger or the wheel moves up and down,
// or sideways with `horizontal: true`. An optional `thumb` image shows which part is in view.
class ScrollView : public Control {
 public:
  void Declare(Fields& fields) override;
  void AfterUpdate() override;
  void Restrict(CanvasState& state) const override { state.ClipTo(Box()); }

  Object& Contents() const { return *m_content; }
  // Pixels from the top or left end.
  float Offset() const { return m_offset; }
  void ScrollTo(float offset);
  // Scrolls no further than it must to show all of an object of the content.
  void Reveal(const Object& item);

 protected:
  void OnDrag(Vec2 delta) override;
  bool KeepsDrag() const override { return true; }

 private:
  // The direction in which the content goes on, and the span of a box along it.
  Vec2 Axis() const { return m_horizontal ? Vec2(1, 0) : Vec2(0, -1); }
  float Begin(const Rect& box) const { return m_horizontal ? box.min.x : -box.max.y; }
  float Span(const Rect& box) const { return m_horizontal ? box.Size().x : box.Size().y; }
  void MoveAlong(Object& object, float distance) const;
  void PlaceThumb(float range) const;

  Ref<Object> m_content;
  Ref<Image> m_thumb;
  bool m_horizontal = false;
  float m_offset = 0;
  float m_glide = 0;  // pixels a frame
};

}  // namespace zorvath
