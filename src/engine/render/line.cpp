/*
 * Places the line's points in the world and hands them to Ribbon to draw.
 */
#include "engine/render/line.h"

namespace zorvath {

REGISTER_COMPONENT(Line);

void Line::Declare(Fields& fields) {
  Ribbon::Declare(fields);
  fields.Add("points", m_points);
  fields.Add("worldSpace", m_worldSpace);
  fields.Add("loop", m_loop);
}

void Line::Draw(Batch& batch) const {
  const Affine frame = m_worldSpace ? Affine() : object().DrawMatrix();
  std::vector<Vec2> path;
  path.reserve(m_points.size() + 1);
  for (const Vec2 point : m_points) path.push_back(frame.Point(point));
  // Three points make a path of four, within the room reserved above; an empty path has no
  // front().
  if (m_loop && !path.empty()) path.push_back(path.front());
  DrawThrough(batch, path);
}

}  // namespace zorvath
