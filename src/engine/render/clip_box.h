#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace zorvath {

// Shows what is drawn on its object, and under it, only inside a box: a door's leaves in their frame, a blade in its
// slot. The box is in the object's own frame, which may be turned by right angles. Each costs a draw call or two.
// Field: `box`.
class ClipBox : public Component {
 public:
  ClipBox();
  ~ClipBox() override;

  void SetBox(const Rect& box) { m_box = box; }
  // In the world: what the live boxes on the object and above it have in common.
  static std::optional<Rect> ClipOf(const Object& drawn);

  void Declare(Fields& fields) override { fields.Add("box", m_box); }

 private:
  Rect m_box;
};

}  // namespace zorvath
