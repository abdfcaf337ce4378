/*
 * Checks the step that drops quads hidden by opaque ones drawn later. Drawn turns quads into a
 * draw list with one piece each and runs WithoutCovered in its constructor, which returns new
 * indices and changes the pieces to match. The tests then ask which pieces still have indices, and
 * what part of the view was open to them.
 */
#include "engine/render/gl/covers.h"

#include <gtest/gtest.h>

namespace zorvath::gl {
namespace {

// A quad as a batch lays it down, in a run of its own.
struct Quad {
  Rect box;
  std::uint8_t alpha = 255;
  bool opaquePicture = true;
  bool readsBehind = false;
};

// A view from -1 to 1 of these quads, and a piece for each.
struct Drawn {
  explicit Drawn(const std::vector<Quad>& quads, const Rect& view = {{-1, -1}, {1, 1}}) {
    list.view = view;
    for (const Quad& quad : quads) {
      const auto first = static_cast<std::uint32_t>(list.vertices.size());
      const auto start = static_cast<std::uint32_t>(list.indices.size());
      const Pixel color{0, 0, 0, quad.alpha};
      // The corners run round the box, so 0 1 2 and 0 2 3 are its two halves. Quad i owns the
      // vertices 4i to 4i + 3, which Left relies on.
      for (const Vec2 corner :
           {quad.box.min, Vec2(quad.box.max.x, quad.box.min.y), quad.box.max, Vec2(quad.box.min.x, quad.box.max.y)}) {
        list.vertices.push_back({corner, {}, color});
      }
      for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(first + corner);
      pieces.push_back({start, static_cast<std::uint32_t>(list.indices.size()), quad.opaquePicture, quad.readsBehind});
    }
    // From here on the pieces' ranges count in these indices, no longer in list.indices.
    indices = WithoutCovered(list, pieces);
  }

  // Which quads are left, in the order drawn.
  std::vector<int> Left() const {
    std::vector<int> left;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      // An empty range means that the quad was left out. A kept one must still name its own
      // corners: the indices of quad 1 start with 4.
      if (pieces[i].indexEnd == pieces[i].firstIndex) continue;
      EXPECT_EQ(pieces[i].indexEnd - pieces[i].firstIndex, 6u);
      EXPECT_EQ(indices[pieces[i].firstIndex], 4 * i) << "the indices of quad " << i;
      left.push_back(static_cast<int>(i));
    }
    return left;
  }

  DrawList list;
  std::vector<Piece> pieces;
  std::vector<std::uint32_t> indices;
};

constexpr Rect SMALL{{-0.2f, -0.2f}, {0.2f, 0.2f}}, PANEL{{-0.5f, -0.5f}, {0.5f, 0.5f}};

TEST(Covers, LeaveOutOnlyWhatAnOpaqueQuadDrawnLaterPaintsOver) {
  struct Case {
    const char* what;
    std::vector<Quad> quads;
    std::vector<int> left;
  };
  // Boxes count only as far as the view reaches: the one up to y 5 shows from 0.7 to 1, inside the
  // bar's 0.6 to 1. Neither of the two bars that meet hides 0.5 to 1 alone, but together they do.
  // Sharing an edge with the panel is not enough to be hidden.
  const std::vector<Case> cases{
      {"under a panel", {{SMALL}, {PANEL}}, {1}},
      {"over it", {{PANEL}, {SMALL}}, {0, 1}},
      {"under one that lets a little light through", {{SMALL}, {PANEL, 254}}, {0, 1}},
      {"under a picture with clear pixels", {{SMALL}, {PANEL, 255, false}}, {0, 1}},
      {"along its edge", {{{{-0.5f, -0.2f}, {0.2f, 0.2f}}}, {PANEL}}, {0, 1}},
      {"partly beside it", {{{{-0.2f, -0.2f}, {0.7f, 0.2f}}}, {PANEL}}, {0, 1}},
      {"beyond the view, under a bar that reaches beyond it too",
       {{{{-3, 0.7f}, {3, 5}}}, {{{-2, 0.6f}, {2, 1}}}},
       {1}},
      {"under two bars that meet", {{{{-3, 0.5f}, {3, 5}}}, {{{-2, 0.6f}, {2, 1}}}, {{{-2, 0.4f}, {2, 0.6f}}}}, {1, 2}},
      {"under a panel drawn after a shader that reads behind",
       {{SMALL}, {SMALL, 255, false, true}, {PANEL}},
       {0, 1, 2}},
      {"out of view", {{{{2, 2}, {3, 3}}}, {{{-5, -5}, {5, 5}}}}, {0, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(Drawn(c.quads).Left(), c.left) << c.what;
}

TEST(Covers, WhatIsDrawnShowsOnlyBetweenTheBarsDrawnAfterIt) {
  const Drawn drawn({{{{-1, -1}, {1, 1}}}, {{{-3, 0.6f}, {3, 3}}}, {{{-3, -3}, {3, -0.7f}}}});
  // Worked out from the last quad back: it finds the whole view open, its bar then takes what is
  // below -0.7, and the upper bar what is above 0.6, which leaves -0.7 to 0.6 for the first.
  const std::array<Rect, 3> open{Rect{{-1, -0.7f}, {1, 0.6f}}, Rect{{-1, -0.7f}, {1, 1}}, drawn.list.view};
  for (std::size_t i = 0; i < open.size(); ++i) EXPECT_EQ(drawn.pieces[i].open, open[i]) << "quad " << i;
}

TEST(Covers, AViewOfNoAreaKeepsEverything) {
  const Drawn drawn({{SMALL}, {{{-3, -3}, {3, 3}}}}, {{0, 0}, {0, 0}});
  EXPECT_EQ(drawn.Left(), (std::vector{0, 1}));
  for (const Piece& piece : drawn.pieces) EXPECT_EQ(piece.open, drawn.list.view);
}

}  // namespace
}  // namespace zorvath::gl
