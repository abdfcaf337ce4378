/*
 * Draws its text block with the block's origin on the middle of the box, or on the object's origin
 * when there is no size.
 */
#include "engine/ui/text.h"

#include "engine/ui/painter.h"

namespace zorvath {

REGISTER_COMPONENT(Text);

void Text::Declare(Fields& fields) {
  Widget::Declare(fields);
  DeclareText(fields);
  fields.Add("color", m_color);
}

void Text::Paint(Painter& painter) const {
  const Vec2 middle = HasSize() ? Box().Centre() : Vec2(0, 0);
  DrawText(painter.batch, painter.frame * Affine::From(middle, 0), m_color * painter.tint);
}

}  // namespace zorvath
