#pragma once

#include "engine/render/batch.h"

namespace zorvath {

// Where a widget paints: its own frame, in pixels, under the tint that it inherits.
struct Painter {
  Batch& batch;
  Affine frame;
  Color tint;

  // Stretches the image over the box; a nine-slice keeps its borders.
  void Picture(const SpriteImage& image, const Rect& box, Color color) const {
    batch.Sliced(image, frame, box, color * tint, PIXELS_PER_UNIT);
  }
};

}  // namespace zorvath
