/*
 * Packs pictures into one texture with stb_rect_pack, counting in cells of `ATLAS_CELL` pixels so
 * that each place falls on a whole pixel at every level. `Add` reserves room and uploads, while
 * `Update` writes over part of a place that `Add` gave out.
 */
#include "engine/render/gl/atlas.h"

#include <algorithm>
#include <vector>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace zorvath::gl {
namespace {

constexpr int PREFERRED_SIDE = 4096;

int LargestSide() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return std::min(side, PREFERRED_SIDE);
}

}  // namespace

// The context points into `nodes`, so the two must live together. One node for each cell of width
// lets the packer use every column.
struct Atlas::Packer {
  explicit Packer(int cells) : nodes(cells) { stbrp_init_target(&context, cells, cells, nodes.data(), cells); }

  stbrp_context context{};
  std::vector<stbrp_node> nodes;
};

Atlas::Atlas() : m_side(LargestSide()), m_texture(MakeTexture(m_side, m_side, GL_RGBA8, ATLAS_LEVELS)) { Clear(); }

Atlas::~Atlas() = default;

std::optional<PixelRect> Atlas::Add(const AtlasPicture& picture) {
  // Its cells and a cell beyond them all round.
  const PixelRect cells = Bordered({0, 0, picture.width, picture.height});
  stbrp_rect room{};
  room.w = cells.width / ATLAS_CELL;
  room.h = cells.height / ATLAS_CELL;
  if (!stbrp_pack_rects(&m_packer->context, &room, 1)) return std::nullopt;
  // Skips the border: a 10 by 6 picture takes 5 by 4 cells, and room at cell (5, 0) puts its own
  // pixels at (24, 4).
  const PixelRect place{(room.x + 1) * ATLAS_CELL, (room.y + 1) * ATLAS_CELL, picture.width, picture.height};
  Upload(place, {0, 0, picture.width, picture.height}, picture.levels);
  return place;
}

void Atlas::Update(const PixelRect& place, const Picture& picture, const PixelRect& area) {
  Upload(place, area, LevelsOf(picture, area));
}

void Atlas::Upload(const PixelRect& place, const PixelRect& area, const AtlasLevels& levels) {
  const PixelRect border = Bordered(area);
  glBindTexture(GL_TEXTURE_2D, name());
  for (int level = 0; level < ATLAS_LEVELS; ++level) {
    const Picture& pixels = levels[level];
    // The border may start at -4, but a place starts at 4 or more. Both are multiples of the cell,
    // so the shifts lose nothing.
    glTexSubImage2D(GL_TEXTURE_2D, level, (place.x + border.x) >> level, (place.y + border.y) >> level, pixels.width,
                    pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
  }
}

// Only the packing starts afresh; the texture keeps its pixels, and places given out earlier may
// be given out again.
void Atlas::Clear() { m_packer = std::make_unique<Packer>(m_side / ATLAS_CELL); }

}  // namespace zorvath::gl
