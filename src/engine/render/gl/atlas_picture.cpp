/*
 * Turns a picture into the levels that the atlas uploads, using only memory. `MakeReady` passes
 * large pictures through untouched; for the rest, `LevelsOf` cuts out the bordered area and halves
 * it repeatedly. `Plain` goes the other way, cutting the picture back out of level 0.
 */
#include "engine/render/gl/atlas_picture.h"

#include <algorithm>

namespace zorvath::gl {
namespace {

constexpr int MAX_PICTURE_PIXELS = 1024 * 1024;
constexpr int MAX_PICTURE_SIDE = 2000;

// Rounds up: 10 pixels take 3 cells of 4.
int Cells(int pixels) { return (pixels + ATLAS_CELL - 1) / ATLAS_CELL; }

// Whether a picture is small enough to be worth its room.
bool Suits(const Picture& picture) {
  // Both limits count: 2000 by 500 passes, while 1100 by 1000 has too many pixels and 2100 by 10
  // too long a side.
  return picture.width * picture.height <= MAX_PICTURE_PIXELS &&
         std::max(picture.width, picture.height) <= MAX_PICTURE_SIDE;
}

// Beyond the picture, its edge goes on.
Picture Cut(const Picture& picture, const PixelRect& area) {
  Picture cut(area.width, area.height);
  Pixel* out = cut.pixels.data();
  for (int y = area.y; y < area.y + area.height; ++y) {
    const Pixel* row = &picture.At(0, std::clamp(y, 0, picture.height - 1));
    for (int x = area.x; x < area.x + area.width; ++x) *out++ = row[std::clamp(x, 0, picture.width - 1)];
  }
  return cut;
}

// Needs even sides, or the last row or column is dropped; bordered areas are whole cells, which
// stay even for both halvings. Adding 2 before dividing by 4 rounds to the nearest value.
Picture Halve(const Picture& picture) {
  Picture half(picture.width / 2, picture.height / 2);
  Pixel* out = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &picture.At(0, 2 * y);
    const Pixel* lower = upper + picture.width;
    for (int x = 0; x < half.width; ++x, upper += 2, lower += 2) {
      const auto mean = [&](uint8_t Pixel::*c) {
        return static_cast<uint8_t>((upper[0].*c + upper[1].*c + lower[0].*c + lower[1].*c + 2) / 4);
      };
      *out++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

}  // namespace

// Expects an area that starts at 0 or later, since the division rounds towards zero. With x = 5
// and width 6, the pixels 5 to 10 touch cells 1 and 2, and the border widens that to pixels 0 to
// 15.
PixelRect Bordered(const PixelRect& area) {
  const int left = (area.x / ATLAS_CELL - 1) * ATLAS_CELL;
  const int top = (area.y / ATLAS_CELL - 1) * ATLAS_CELL;
  const int right = (Cells(area.x + area.width) + 1) * ATLAS_CELL;
  const int bottom = (Cells(area.y + area.height) + 1) * ATLAS_CELL;
  return {left, top, right - left, bottom - top};
}

AtlasLevels LevelsOf(const Picture& picture, const PixelRect& area) {
  AtlasLevels levels;
  levels[0] = Cut(picture, Bordered(area));
  for (int level = 1; level < ATLAS_LEVELS; ++level) levels[level] = Halve(levels[level - 1]);
  return levels;
}

ReadyPicture MakeReady(Picture picture) {
  if (!Suits(picture)) return picture;
  return AtlasPicture{
      .width = picture.width,
      .height = picture.height,
      .levels = LevelsOf(picture, {0, 0, picture.width, picture.height}),
      .opaque = std::ranges::all_of(picture.pixels, [](const Pixel& pixel) { return pixel.a == 255; }),
  };
}

// Level 0 holds the pixels unscaled, behind a border that starts at -4, so the picture is found at
// (4, 4).
Picture Plain(ReadyPicture picture) {
  if (Picture* plain = std::get_if<Picture>(&picture)) return std::move(*plain);
  const auto& ready = std::get<AtlasPicture>(picture);
  const PixelRect border = Bordered({0, 0, ready.width, ready.height});
  return Cut(ready.levels[0], {-border.x, -border.y, ready.width, ready.height});
}

}  // namespace zorvath::gl
