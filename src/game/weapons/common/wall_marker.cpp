/*
 * Tells whether a box overlaps the bounds of any live marker, by searching a shared list that
 * markers join on activation and leave on deactivation.
 */
#include "game/weapons/common/wall_marker.h"

#include "game/grid/grid_element.h"

namespace zorvath {

REGISTER_COMPONENT(WallMarker);

void WallMarker::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_box); }

bool WallMarker::AnyOverlaps(const Rect& box) {
  return std::ranges::any_of(m_weaponsOnWalls, [&box](const WallMarker* each) { return each->Bounds().Overlaps(box); });
}

Rect WallMarker::Bounds() const {
  return m_box ? object().Matrix().Bounds(*m_box) : object().GetAbove<GridElement>().Bounds();
}

}  // namespace zorvath
