/*
 * Hands a batch the triangles that code has set, placed by the object's draw matrix and tinted
 * with the drawable's colour.
 */
#include "engine/render/mesh.h"

namespace zorvath {

REGISTER_COMPONENT(Mesh);

void Mesh::Declare(Fields& fields) {
  Drawable::Declare(fields);
  fields.Add("image", m_image);
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<int> triangles) {
  m_vertices = std::move(vertices);
  m_triangles = std::move(triangles);
}

void Mesh::SetQuad(const Rect& box) {
  // Both triangles share the diagonal from corner 0, box.min, to corner 2, box.max.
  Set({{box.min, {0, 0}}, {{box.min.x, box.max.y}, {0, 1}}, {box.max, {1, 1}}, {{box.max.x, box.min.y}, {1, 0}}},
      {0, 1, 2, 0, 2, 3});
}

void Mesh::Draw(Batch& batch) const {
  batch.Triangles(m_image, object().DrawMatrix(), m_vertices, m_triangles, GetColor());
}

}  // namespace zorvath
