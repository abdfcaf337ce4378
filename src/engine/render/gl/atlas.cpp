#include "engine/render/gl/atlas.h"

#include <algorithm>
#include <vector>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace zorvath::gl {
namespace {

constexpr int PREFERRED_SIDE = 4096;
constexpr int MAX_PICTURE_PIXELS = 1024 * 1024;
constexpr int MAX_PICTURE_SIDE = 2000;
// Two halvings keep a weapon crisp at the size of a button.
constexpr int LEVELS = 3;
// One pixel of the smallest level. Pictures lie on a grid of such cells, and a cell's width of their edge pixels
// surrounds them, so that no level mixes neighbours.
constexpr int CELL = 1 << (LEVELS - 1);

int Cells(int pixels) { return (pixels + CELL - 1) / CELL; }

int LargestSide() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return std::min(side, PREFERRED_SIDE);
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

struct Atlas::Packer {
  explicit Packer(int cells) : nodes(cells) { stbrp_init_target(&context, cells, cells, nodes.data(), cells); }

  stbrp_context context{};
  std::vector<stbrp_node> nodes;
};

Atlas::Atlas() : m_side(LargestSide()), m_texture(MakeTexture(m_side, m_side, GL_RGBA8, LEVELS)) { Clear(); }

Atlas::~Atlas() = default;

bool Atlas::Suits(const Picture& picture) {
  return picture.width * picture.height <= MAX_PICTURE_PIXELS &&
         std::max(picture.width, picture.height) <= MAX_PICTURE_SIDE;
}

std::optional<PixelRect> Atlas::Add(const Picture& picture) {
  stbrp_rect cells{};
  cells.w = Cells(picture.width) + 2;
  cells.h = Cells(picture.height) + 2;
  if (!stbrp_pack_rects(&m_packer->context, &cells, 1)) return std::nullopt;
  const PixelRect place{(cells.x + 1) * CELL, (cells.y + 1) * CELL, picture.width, picture.height};
  Update(place, picture, {0, 0, picture.width, picture.height});
  return place;
}

void Atlas::Update(const PixelRect& place, const Picture& picture, const PixelRect& area) {
  const int left = (area.x / CELL - 1) * CELL;
  const int top = (area.y / CELL - 1) * CELL;
  const int right = (Cells(area.x + area.width) + 1) * CELL;
  const int bottom = (Cells(area.y + area.height) + 1) * CELL;
  Picture pixels = Cut(picture, {left, top, right - left, bottom - top});
  glBindTexture(GL_TEXTURE_2D, name());
  for (int level = 0; level < LEVELS; ++level) {
    if (level > 0) pixels = Halve(pixels);
    glTexSubImage2D(GL_TEXTURE_2D, level, (place.x + left) >> level, (place.y + top) >> level, pixels.width,
                    pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
  }
}

void Atlas::Clear() { m_packer = std::make_unique<Packer>(m_side / CELL); }

}  // namespace zorvath::gl
