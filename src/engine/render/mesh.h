#pragma once

#include <vector>

#include "engine/render/batch.h"
#include "engine/render/drawable.h"

namespace zorvath {

// Triangles that code builds, in the object's own frame. Fields: `image` (plain colour without one), and a drawable's.
class Mesh : public Drawable {
 public:
  const SpriteImage& GetImage() const { return m_image; }
  void SetImage(SpriteImage image) { m_image = std::move(image); }

  // Three indices a triangle, wound either way.
  void Set(std::vector<Vertex> vertices, std::vector<int> triangles);
  // The whole image over a box.
  void SetQuad(const Rect& box);
  void Clear() { Set({}, {}); }
  // To move or recolour corners in place.
  std::vector<Vertex>& vertices() { return m_vertices; }
  const std::vector<Vertex>& vertices() const { return m_vertices; }
  const std::vector<int>& triangles() const { return m_triangles; }

  void Declare(Fields& fields) override;
  void Draw(Batch& batch) const override;

 private:
  SpriteImage m_image;
  std::vector<Vertex> m_vertices;
  std::vector<int> m_triangles;
};

}  // namespace zorvath
