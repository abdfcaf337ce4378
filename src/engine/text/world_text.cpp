/*
 * Puts a text block into the world as a drawable, scaling its pixels to units before the object's
 * matrix applies.
 */
#include "engine/text/world_text.h"

namespace zorvath {

REGISTER_COMPONENT(WorldText);

void WorldText::Declare(Fields& fields) {
  Drawable::Declare(fields);
  DeclareText(fields);
  fields.Add("size", m_size);
}

void WorldText::Draw(Batch& batch) const {
  DrawText(batch, object().DrawMatrix() * Affine::From({0, 0}, 0, Vec2(1 / PIXELS_PER_UNIT)), GetColor());
}

}  // namespace zorvath
