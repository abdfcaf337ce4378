#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace zorvath::gl {

// The indices of one run of a list, and how it draws.
struct Piece {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexEnd = 0;
  // Its picture has no pixel that lets light through, and it is drawn plainly: no shader, clip or repeat.
  bool opaque = false;
  // Its shader reads what lies behind it, which then must stay as it was.
  bool readsBehind = false;
  // Set by `WithoutCovered`: the part of the view that no bar drawn after it paints over, such as the room between
  // the interface's top and bottom bars. Only there do its pixels show.
  Rect open{};
};

// Leaves out the triangles that upright opaque quads drawn after them paint over entirely, such as the room's rock
// under the interface's bars: the driver fills pixels at a cost, and these would never show. Returns the indices that
// are left, and moves each piece's ends to match.
std::vector<std::uint32_t> WithoutCovered(const DrawList& list, std::span<Piece> pieces);

}  // namespace zorvath::gl
