#pragma once

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"

namespace zorvath {

// Field by field, since a list that draws the same pixels in another way would still be a change.
inline void ExpectSameList(const DrawList& laid, const DrawList& looked) {
  EXPECT_TRUE(laid.view == looked.view);
  ASSERT_EQ(laid.vertices.size(), looked.vertices.size());
  for (std::size_t i = 0; i < laid.vertices.size(); ++i) {
    const DrawList::Vertex &a = laid.vertices[i], &b = looked.vertices[i];
    ASSERT_TRUE(std::tie(a.position, a.uv, a.color) == std::tie(b.position, b.uv, b.color)) << "vertex " << i;
  }
  EXPECT_EQ(laid.indices, looked.indices);
  ASSERT_EQ(laid.runs.size(), looked.runs.size());
  for (std::size_t i = 0; i < laid.runs.size(); ++i) {
    const DrawList::Run &a = laid.runs[i], &b = looked.runs[i];
    EXPECT_TRUE(a.material.IsCopyOf(b.material)) << "run " << i;
    EXPECT_TRUE(a.clip == b.clip) << "run " << i;
    EXPECT_EQ(std::tie(a.texture, a.repeats, a.vertexEnd, a.indexEnd),
              std::tie(b.texture, b.repeats, b.vertexEnd, b.indexEnd))
        << "run " << i;
  }
}

}  // namespace zorvath
