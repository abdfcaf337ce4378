/*
 * Picks placed weapons by direction, casting a ray from the selected weapon's centre against the
 * bounds of the others. The nearest hit becomes the offer, and accepting it makes it the selected
 * weapon and the grid's hovered one. Prepare runs before each of these steps, as it replaces
 * references to weapons that are gone. A second component holds the grid's selection off between
 * its Start and OnDestroy.
 */
#include "game/grid/grid_selection.h"

#include <limits>
#include <optional>

#include "game/gamepad/cursor.h"
#include "game/grid/placement_grid.h"
#include "game/grid/weapon_type.h"

namespace zorvath {
namespace {

// How far a ray runs before it enters the box, if it ever does.
std::optional<float> DistanceToBox(Vec2 origin, Vec2 direction, const Rect& box) {
  // Narrows the stretch of the ray that lies inside the box, one axis at a time. From (0, 0) along
  // (1, 0), a box with x from 2 to 3 and y from -1 to 1 gives 2. With x from -3 to -2, leave drops
  // to -2, below enter, so a box behind is missed.
  float enter = 0;
  float leave = std::numeric_limits<float>::max();
  for (int axis : {0, 1}) {
    const float toMin = box.min[axis] - origin[axis];
    const float toMax = box.max[axis] - origin[axis];
    // A ray parallel to this axis's edges cannot be divided by: it either misses the box or is not
    // limited by this axis.
    if (direction[axis] == 0) {
      if (toMin > 0 || toMax < 0) return std::nullopt;
      continue;
    }
    enter = std::max(enter, std::min(toMin / direction[axis], toMax / direction[axis]));
    leave = std::min(leave, std::max(toMin / direction[axis], toMax / direction[axis]));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

GridElement* FirstWeaponOnLine(const GridElement& from, Vec2 direction) {
  GridElement* first = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (const Ref<GridElement>& element : PlacementGrid::instance().GetObjects()) {
    const std::optional<float> distance = DistanceToBox(from.Centre(), direction, element->Bounds());
    // The weapon itself is skipped, since a ray from inside its box would hit at distance 0. On a
    // tie the earlier element stays.
    if (element == &from || !distance || *distance >= nearest) continue;
    first = element.get();
    nearest = *distance;
  }
  return first;
}

}  // namespace

REGISTER_COMPONENT(GridSelection);

bool GridSelection::Prepare() {
  const PlacementGrid& grid = PlacementGrid::instance();
  if (grid.IsCurrObjectExist() || !grid.IsAnyWeaponCreated()) return false;
  // The check above ensures there is a front element. The offer is repaired second because it
  // falls back on the selected weapon.
  if (!m_selected || m_selected->IsDoomed()) m_selected = grid.GetObjects().front();
  if (!m_next || m_next->IsDoomed()) m_next = m_selected;
  return true;
}

void GridSelection::SelectNextWeaponInDirection(Vec2 direction) {
  if (!Prepare()) return;
  // With no weapon on the line, the earlier offer stands.
  if (GridElement* found = FirstWeaponOnLine(*m_selected, Normalized(direction)); found && found != m_next) {
    // The old offer may be the selected weapon itself; ShowSelection below then shows its frame
    // again and stops its countdown.
    m_next->HideSelection();
    m_next->ResetColor();
    m_next = found;
    // Y takes the offer.
    ControllerIcons::TryShow(PadButton::Y, ControllerIcons::Place::top, found->object(),
                             {found->Size().x - 0.2f, -0.2f});
  }

  m_isWeaponSelected = true;
  m_next->ShowSelection();
  m_next->SetNextWeaponColor();
  m_selected->ShowSelection();
  // Comes after the offer's colour, so that a weapon that is both selected and next ends up in the
  // default one.
  m_selected->ResetColor();
}

void GridSelection::ChangeSelectedWeapon() {
  // After accepting, both references name the same weapon, so another call does nothing until a
  // new offer is made.
  if (!Prepare() || m_next == m_selected) return;
  m_selected->HideSelection();
  m_selected = m_next;
  m_selected->ResetColor();
  ShowSelectedWeapon();
}

void GridSelection::ShowSelectedWeapon() {
  if (!Prepare()) return;
  PlacementGrid::instance().Hover(m_selected.get());
  ControllerIcons::TryHide(ControllerIcons::Place::bottom);
  // X turns the weapons that have a direction.
  constexpr int TURNING[] = {AXE, SAW, BARREL, WHEEL, M_AXE, SAW_DUNGEON};
  if (std::ranges::find(TURNING, m_selected->GetWeaponType()) != std::end(TURNING)) {
    ControllerIcons::TryShow(PadButton::X, ControllerIcons::Place::bottom, m_selected->object(),
                             {0.6f, -m_selected->Size().y + 0.2f});
  }
}

void GridSelection::HideSelectedWeapon() {
  if (!std::exchange(m_isWeaponSelected, false)) return;
  if (m_selected) m_selected->HideSelection();
  if (m_next) m_next->HideSelection();
}

void GridSelection::ResetSelectedWeapon() {
  // Hiding needs both references, so they are cleared afterwards.
  HideSelectedWeapon();
  m_selected = m_next = nullptr;
}

REGISTER_COMPONENT(WeaponSelection);

void WeaponSelection::Start() { PlacementGrid::instance().IgnoreSelection(); }

void WeaponSelection::OnDestroy() {
  // The grid may already be gone when this object is destroyed, hence TryInstance.
  if (PlacementGrid* grid = PlacementGrid::TryInstance()) grid->StopIgnoreSelection();
}

}  // namespace zorvath
