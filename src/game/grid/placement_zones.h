#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "game/grid/weapon_type.h"

namespace zorvath {

class GridElement;

// The nearest multiple of the step; an exact half goes to the even one.
Vec2 SnapToGrid(Vec2 point, float step);

// One green or red area of the room. It only counts while it is shown.
class PlacementZone : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override { SetArea(m_area); }

  const Rect& Area() const { return m_area; }
  void SetArea(const Rect& area);
  void Show(bool shown) { object().SetActive(shown); }
  bool Touches(const Rect& box) const { return object().IsSwitchedOn() && m_area.Overlaps(box); }

 private:
  // In the world.
  Rect m_area;
  // How much of each end is not painted, so that two strips do not overlap in a corner.
  Vec2 m_unpainted{0, 0};
};

// The geometry of building: shows where the weapon in hand may stand, and turns the finger's position into a pose on a
// wall, the floor, the ceiling, a side of the block or in the centre.
class PlacementZones : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override { Hide(); }

  // `block` may be null. `takenSides` has the zone bits of its sides that carry a weapon.
  void ShowFor(const GridElement& held, const GridElement* block, int takenSides);
  void Hide();

  // Poses the weapon and sets its placement, among the zones that are shown. False when the zones forbid that spot.
  bool Fit(GridElement& held, Vec2 finger, const GridElement* block) const;
  bool FitsInCenter(const Rect& box) const;
  // Whether they are shown or not.
  bool OverlapsRed(const Rect& box) const;

 private:
  void ShowBlockSides(const GridElement* block, int sides);
  Placement BlockSideAt(Vec2 finger) const;
  Placement EdgeAt(const Rect& grip, Placement previous) const;
  bool TouchesEdge(const Rect& box) const;

  Ref<PlacementZone> m_leftWall, m_rightWall, m_floor, m_roof;
  // The door, where the dummy waits.
  Ref<PlacementZone> m_door;
  // The centre's green areas, and the red frame round them.
  std::vector<Ref<PlacementZone>> m_center, m_frame;
  // Left, right, top, bottom.
  std::array<Ref<PlacementZone>, 4> m_blockSides;
  float m_blockZoneDepth = 0.8f;
};

}  // namespace zorvath
