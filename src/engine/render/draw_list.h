#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"

namespace zorvath {

class Texture;

// What a camera saw, as triangles from back to front. It refers to no object, so it can be drawn later, or never.
struct DrawList {
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };

  // Consecutive triangles of one texture. It begins where the run before it ends.
  struct Run {
    std::shared_ptr<Texture> texture;
    Material material;
    std::optional<Rect> clip;
    bool repeats = false;  // some uv lies outside the texture
    std::uint32_t vertexEnd = 0;
    std::uint32_t indexEnd = 0;
  };

  Rect view;
  Color background{0, 0, 0, 1};
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Run> runs;
};

}  // namespace zorvath
