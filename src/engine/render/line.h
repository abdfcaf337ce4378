#pragma once

#include <vector>

#include "engine/render/ribbon.h"

namespace zorvath {

// A ribbon through given points: a beam, a rope, a ring. Fields: `points`, `worldSpace` (otherwise they are in the
// object's frame), `loop`, and a ribbon's.
class Line : public Ribbon {
 public:
  const std::vector<Vec2>& Points() const { return m_points; }
  void SetPoints(std::vector<Vec2> points) { m_points = std::move(points); }
  void SetWorldSpace(bool worldSpace) { m_worldSpace = worldSpace; }
  void SetLoop(bool loop) { m_loop = loop; }

  void Declare(Fields& fields) override;
  void Draw(Batch& batch) const override;

 private:
  std::vector<Vec2> m_points;
  bool m_worldSpace = false;
  bool m_loop = false;
};

}  // namespace zorvath
