#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace zorvath {

class Texture;

// A rectangle round its object that shows what a camera has rendered.
class MeshQuad : public Mesh {
 public:
  void Show(std::shared_ptr<Texture> picture, Vec2 size);
};

}  // namespace zorvath
