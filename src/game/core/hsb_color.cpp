#include "game/core/hsb_color.h"

namespace zorvath {
namespace {

// Round the wheel: red, yellow, green, cyan, blue, magenta.
constexpr float SECTORS = 6;
constexpr float RED = 0, GREEN = 2, BLUE = 4;

}  // namespace

HSBColor HSBColor::FromColor(Color color) {
  const auto [min, max] = std::minmax({color.r, color.g, color.b});
  if (max <= 0) return {0, 0, 0, color.a};
  const float chroma = max - min;
  if (chroma == 0) return {0, 0, max, color.a};

  float sector = RED + (color.g - color.b) / chroma;
  if (max == color.b) sector = BLUE + (color.r - color.g) / chroma;
  if (max == color.g) sector = GREEN + (color.b - color.r) / chroma;
  return {Repeat(sector, SECTORS) / SECTORS, chroma / max, max, color.a};
}

Color HSBColor::ToColor() const {
  if (h > 1 && s != 0) return {0, 0, 0, a};
  // A channel is full within one sector of its own hue, and has faded out one sector further.
  const auto channel = [this](float ownSector) {
    const float sectorsAway = std::abs(std::remainder(h * SECTORS - ownSector, SECTORS));
    return Clamp01(b * (1 - s * Clamp01(sectorsAway - 1)));
  };
  return {channel(RED), channel(GREEN), channel(BLUE), a};
}

}  // namespace zorvath
