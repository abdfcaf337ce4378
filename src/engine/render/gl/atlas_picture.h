#pragma once

#include <array>
#include <variant>

#include "engine/render/picture.h"

namespace zorvath::gl {

// Two halvings keep a weapon crisp at the size of a button.
constexpr int ATLAS_LEVELS = 3;
// One pixel of the smallest level. Pictures lie in the atlas on a grid of such cells, and a cell's width of their edge
// pixels surrounds them, so that no level mixes neighbours.
constexpr int ATLAS_CELL = 1 << (ATLAS_LEVELS - 1);

using AtlasLevels = std::array<Picture, ATLAS_LEVELS>;

// The cells that hold an area of a picture, and a cell beyond them all round.
PixelRect Bordered(const PixelRect& area);
// The pixels of the area's cells and their border, beyond the picture's edge its edge pixels again, at each level.
AtlasLevels LevelsOf(const Picture& picture, const PixelRect& area);

// A picture made ready for the atlas, which needs no driver and so can be made on any thread.
struct AtlasPicture {
  int width = 0, height = 0;
  AtlasLevels levels;
  // Whether no pixel lets light through.
  bool opaque = false;
};

// A picture as the driver takes it: ready for the atlas if it suits it, as it is otherwise.
using ReadyPicture = std::variant<Picture, AtlasPicture>;

ReadyPicture MakeReady(Picture picture);
// The picture itself.
Picture Plain(ReadyPicture picture);

}  // namespace zorvath::gl
