/*
 * Paints a picture by working out its box in steps: margin, then fit, then fill. Fill comes last,
 * so that it is a share of the fitted picture's width and not of the whole box.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace zorvath {

REGISTER_COMPONENT(Image);

void Image::Declare(Fields& fields) {
  Widget::Declare(fields);
  fields.Add("image", m_image);
  fields.Add("color", m_color);
  fields.Add("fit", m_fit);
  fields.Add("margin", m_margin);
  fields.Add("fill", m_fill);
  fields.Add("blocks", m_blocks);
}

std::optional<Rect> Image::OwnBox() const {
  if (HasSize()) return Widget::OwnBox();
  return Rect{m_image.Bounds().min * PIXELS_PER_UNIT, m_image.Bounds().max * PIXELS_PER_UNIT};
}

void Image::PaintCopy(Painter& painter, Vec2 offset, Color shade) const {
  const SpriteImage& image = m_standIn ? m_standIn : m_image;
  // Written this way round so that a NaN share draws nothing either.
  if (!image || !(m_fill > 0)) return;

  Rect box = Rect::Around(Box().Centre() + offset, Size() - 2 * m_margin);
  if (m_fit) {
    // The smaller ratio wins: a 4 x 2 image in an 80 x 80 box has room for 20 and 40, so it
    // becomes 80 x 40.
    const Vec2 room = box.Size() / image.Size();
    box = Rect::Around(box.Centre(), image.Size() * std::min(room.x, room.y));
  }

  // A nine-slice gets shorter and keeps its rounded end; any other picture is cut off.
  const float fill = std::min(m_fill, 1.f);
  box.max.x = Lerp(box.min.x, box.max.x, fill);
  if (image.IsSliced()) {
    painter.Picture(image, box, m_color * shade);
  } else {
    // Quad gets the tint here, as Picture multiplies it in by itself.
    painter.batch.Quad(image, painter.frame, box, m_color * shade * painter.tint, {{0, 0}, {fill, 1}});
  }
}

}  // namespace zorvath
