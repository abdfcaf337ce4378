/*
 * Gathers the drawn positions of its objects afresh for each draw, smooths the line and hands it
 * to the ribbon.
 */
#include "game/weapons/common/cord.h"

#include "game/core/geometry.h"

namespace zorvath {

REGISTER_COMPONENT(Cord);

void Cord::Declare(Fields& fields) {
  Ribbon::Declare(fields);
  DECLARE_FIELDS(fields, m_through, m_smoothing);
}

void Cord::Draw(Batch& batch) const {
  std::vector<Vec2> points;
  for (const Ref<Object>& each : m_through) {
    // An object that is gone is skipped, and the cord runs straight between its neighbours.
    if (each) points.push_back(each->DrawMatrix().origin);
  }
  SmoothLine(points, m_smoothing);
  DrawThrough(batch, points);
}

}  // namespace zorvath
