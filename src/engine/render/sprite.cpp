#include "engine/render/sprite.h"

#include "engine/render/batch.h"

namespace zorvath {

REGISTER_COMPONENT(Sprite);

void Sprite::Declare(Fields& fields) {
  Drawable::Declare(fields);
  fields.Add("image", m_image);
  fields.Add("flipX", m_flipX);
  fields.Add("flipY", m_flipY);
  fields.Add("size", m_size);
  fields.Add("tiled", m_tiled);
}

Rect Sprite::Bounds() const { return (object().Matrix() * Flip()).Bounds(Box()); }

void Sprite::Draw(Batch& batch) const {
  if (!m_image) return;
  // Most are not flipped: a product with a constant frame folds its ones away, and gives the very same numbers.
  const Affine frame = m_flipX || m_flipY ? object().DrawMatrix() * Flip() : object().DrawMatrix() * Affine{};
  if (Size() == m_image.Size()) {
    batch.Draw(m_image, frame, GetColor());
  } else if (m_tiled) {
    batch.Tiled(m_image, frame, Box(), GetColor());
  } else {
    batch.Sliced(m_image, frame, Box(), GetColor());
  }
}

Rect Sprite::Box() const {
  if (!m_image) return {};
  const Vec2 stretch = Size() / m_image.Size();
  return {m_image.Bounds().min * stretch, m_image.Bounds().max * stretch};
}

Affine Sprite::Flip() const { return {.x = {m_flipX ? -1 : 1, 0}, .y = {0, m_flipY ? -1 : 1}}; }

}  // namespace zorvath
