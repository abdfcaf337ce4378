#pragma once

#include "engine/core/math.h"

namespace zorvath {

// A colour as hue, saturation, brightness and alpha, each in 0..1: the form in which it is cycled through the rainbow.
struct HSBColor {
  float h = 0, s = 0, b = 0, a = 1;

  static HSBColor FromColor(Color color);
  // A hue beyond 1 gives black.
  Color ToColor() const;
};

}  // namespace zorvath
