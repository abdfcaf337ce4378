#pragma once

#include "engine/render/sprite_image.h"
#include "engine/ui/widget.h"

namespace zorvath {

// A picture on a canvas: at its own size round its own pivot, or stretched over `size`, a nine-slice keeping its
// borders. Other fields: `color`; `fit` (keeps its shape, centred in the box); `margin` (left free inside the box);
// `fill` (the share that shows, from the left); `blocks` (stops the pointer, as a panel should).
class Image : public Widget {
 public:
  void Declare(Fields& fields) override;
  bool StopsPointer() const override { return m_blocks; }
  void Paint(Painter& painter) const override { PaintCopy(painter, {0, 0}, Color()); }

  const SpriteImage& GetImage() const { return m_image; }
  void SetImage(SpriteImage image) { m_image = std::move(image); }
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  float Fill() const { return m_fill; }
  void SetFill(float share) { m_fill = share; }

  // For the button beside it: what shows in place of the image for now, if anything, and a shifted, shaded copy.
  void SetStandIn(SpriteImage image) { m_standIn = std::move(image); }
  void PaintCopy(Painter& painter, Vec2 offset, Color shade) const;

 protected:
  std::optional<Rect> OwnBox() const override;

 private:
  SpriteImage m_image, m_standIn;
  Color m_color;
  float m_margin = 0;
  float m_fill = 1;
  bool m_fit = false;
  bool m_blocks = false;
};

}  // namespace zorvath
