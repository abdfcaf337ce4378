/*
 * Decides where a held weapon may stand, and poses it there. ShowFor comes first: it picks the
 * zones for the weapon and lays the side zones round the block where it now stands. Fit then tries
 * the block's sides, the room's edges and the centre, in that order. It changes the weapon's pose
 * and placement even when it returns false, and the placement it leaves behind affects which edge
 * the next call may choose.
 */
#include "game/grid/placement_zones.h"

#include "engine/render/sprite.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/grid/base_weapon.h"
#include "game/grid/grid_element.h"
#include "game/grid/weapon_table.h"

namespace zorvath {
namespace {

// How far a mounted weapon is sunk into the room's frame or the block.
constexpr float MOUNT_DEPTH = 0.25f;
// How far the end of a mounted weapon stays from a corner.
constexpr float CORNER_GAP = 0.4f;
constexpr float UPPER_CORNER_GAP = 0.45f;
constexpr int UPGRADED = 2;

struct BlockSide {
  Placement placement;
  int zone;
};
// m_blockSides is read with the same index as this table, so its zones must be in this order.
constexpr std::array<BlockSide, 4> BLOCK_SIDES{{{PLACEMENT_BLOCK_LEFT, zone::BLOCK_LEFT},
                                                {PLACEMENT_BLOCK_RIGHT, zone::BLOCK_RIGHT},
                                                {PLACEMENT_BLOCK_TOP, zone::BLOCK_TOP},
                                                {PLACEMENT_BLOCK_BOTTOM, zone::BLOCK_BOTTOM}}};

// The way that a mounted weapon points.
Vec2 Facing(Placement placement) {
  switch (placement) {
    case PLACEMENT_FLOOR:
    case PLACEMENT_BLOCK_TOP: return {0, 1};
    case PLACEMENT_CEILING:
    case PLACEMENT_BLOCK_BOTTOM: return {0, -1};
    case PLACEMENT_R_WALL:
    case PLACEMENT_BLOCK_LEFT: return {-1, 0};
    default: return {1, 0};
  }
}

// Sets the horizontal scale to exactly 1 or -1, whatever it was; the vertical scale is kept.
void SetMirrored(Object& weapon, bool mirrored) { weapon.SetLocalScale({mirrored ? -1 : 1, weapon.LocalScale().y}); }

// Moves the weapon so that its local point `anchor` lies on `point`, as nearly as its grid allows.
void Snap(GridElement& element, Vec2 anchor, Vec2 point) {
  Object& weapon = element.object();
  const float step = WeaponTable::Row(element.GetWeaponType()).snap;
  // The anchor is turned by the weapon's present angle and mirroring, so both must be set before
  // this call.
  weapon.SetPosition(SnapToGrid(point - weapon.Matrix().Vector(anchor), step));
}

// Stands the middle of the weapon's back on `point`. To face left it is mirrored, or it would hang upside down.
void Mount(GridElement& element, Placement placement, Vec2 point) {
  const Vec2 facing = Facing(placement);
  SetMirrored(element.object(), facing.x < 0);
  // This gives 90 degrees for up, -90 for down and 0 for both sideways directions, which only the
  // mirroring tells apart.
  element.object().SetAngle(90 * facing.y);
  Snap(element, {0, -element.Size().y / 2}, point);
}

Vec2 PointOnEdge(Placement edge, Vec2 finger, float weaponWidth) {
  const float margin = weaponWidth / 2;
  const auto [low, high] = Game::GAME_AREA;
  if (edge == PLACEMENT_FLOOR || edge == PLACEMENT_CEILING) {
    // For a weapon 1 wide, the middle stays at least 0.5 + 0.4 = 0.9 from either corner. The room
    // must be wider than the weapon and both gaps together, since std::clamp needs its lower bound
    // not to exceed the upper.
    return {std::clamp(finger.x, low.x + margin + CORNER_GAP, high.x - margin - CORNER_GAP),
            edge == PLACEMENT_FLOOR ? low.y : high.y};
  }
  return {edge == PLACEMENT_L_WALL ? low.x : high.x,
          std::clamp(finger.y, low.y + margin + CORNER_GAP, high.y - margin - UPPER_CORNER_GAP)};
}

Vec2 PointOnBlock(Placement side, const GridElement& block) {
  // The facing is zero along one axis, so only the other counts: for a block 2 by 2 the top point
  // lies 1 - 0.25 = 0.75 above the centre.
  return block.Centre() + Facing(side) * (block.Size() * 0.5f - MOUNT_DEPTH);
}

bool AnyTouches(const std::vector<Ref<PlacementZone>>& zones, const Rect& box) {
  return std::ranges::any_of(zones, [&box](const auto& zone) { return zone->Touches(box); });
}

}  // namespace

Vec2 SnapToGrid(Vec2 point, float step) {
  // With a step of 0.4 there are 2.5 steps to a unit: 1.3 becomes 3.25, is rounded to 3 and comes
  // back as 1.2. The step must not be zero.
  const float stepsPerUnit = 1 / step;
  return Vec2(std::nearbyint(point.x * stepsPerUnit), std::nearbyint(point.y * stepsPerUnit)) / stepsPerUnit;
}

REGISTER_COMPONENT(PlacementZone);

void PlacementZone::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_area, m_unpainted); }

void PlacementZone::SetArea(const Rect& area) {
  m_area = area;
  object().SetPosition(area.Centre());
  // The picture is smaller than the area by m_unpainted on each side, while m_area keeps the full
  // size.
  Get<Sprite>().SetSize(area.Size() - 2.f * m_unpainted);
}

REGISTER_COMPONENT(PlacementZones);

void PlacementZones::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_leftWall, m_rightWall, m_floor, m_roof, m_door, m_center, m_frame, m_blockSides,
                 m_blockZoneDepth);
}

void PlacementZones::ShowFor(const GridElement& held, const GridElement* block, int takenSides) {
  int zones = held.GetMyPlacementMode();
  // In desert mode the walls and the ceiling are taken out of the mask, whatever the weapon
  // allows.
  if (GameMode::IsDesertMode()) zones &= ~(zone::WALLS | zone::ROOF);
  const bool center = zones & zone::CENTER;
  // Hung from the ceiling, a guillotine would reach into the doorway.
  const bool hangsOverDoor = held.GetWeaponType() == GUILLOTINE && held.weapon().GetLevel() == UPGRADED;

  m_leftWall->Show(zones & zone::WALLS);
  m_rightWall->Show(zones & zone::WALLS);
  m_floor->Show(zones & zone::FLOOR);
  m_roof->Show(zones & zone::ROOF);
  m_door->Show(center || hangsOverDoor);
  for (const auto& area : m_center) area->Show(center);
  for (const auto& area : m_frame) area->Show(center);
  ShowBlockSides(block, zones & ~takenSides);
}

void PlacementZones::ShowBlockSides(const GridElement* block, int sides) {
  if (!block) sides = zone::NONE;
  // The top and the bottom of a block open only at its upgraded level.
  if (block && block->weapon().GetLevel() != UPGRADED) sides &= ~(zone::BLOCK_TOP | zone::BLOCK_BOTTOM);

  for (std::size_t i = 0; i < BLOCK_SIDES.size(); ++i) {
    const bool shown = sides & BLOCK_SIDES[i].zone;
    m_blockSides[i]->Show(shown);
    if (!shown) continue;
    const Vec2 out = Facing(BLOCK_SIDES[i].placement);
    const Vec2 size = out.x != 0 ? Vec2(m_blockZoneDepth, block->Size().y) : Vec2(block->Size().x, m_blockZoneDepth);
    // Puts the strip against the outside of the block: with a block 2 wide and a depth of 0.5, its
    // centre is (2 + 0.5) / 2 = 1.25 away, so its inner edge lies at 1, on the block's side.
    m_blockSides[i]->SetArea(Rect::Around(block->Centre() + out * (block->Size() + size) * 0.5f, size));
  }
}

void PlacementZones::Hide() {
  for (PlacementZone* area : object().GetAllBelow<PlacementZone>()) area->Show(false);
}

bool PlacementZones::Fit(GridElement& held, Vec2 finger, const GridElement* block) const {
  if (const Placement side = BlockSideAt(finger); side != PLACEMENT_NONE) {
    // `block` must not be null once a side is found; ShowBlockSides hides all four sides when
    // there is no block.
    Mount(held, side, PointOnBlock(side, *block));
    held.SetMyPlacement(side);
    // The weapon stays posed on the side even if this fails, as when the block stands too near a
    // wall for it.
    return !TouchesEdge(held.Bounds()) && !OverlapsRed(held.Bounds());
  }

  // A box as large as the grip is laid round the finger, so the choice of edge doesn't depend on
  // where the weapon was posed last.
  const Rect grip = Rect::Around(finger, held.LocalGrip().Size());
  if (const Placement edge = EdgeAt(grip, held.GetMyPlacement()); edge != PLACEMENT_NONE) {
    Mount(held, edge, PointOnEdge(edge, finger, held.Size().y));
    held.SetMyPlacement(edge);
    return edge != PLACEMENT_CEILING || !m_door->Touches(grip);
  }

  SetMirrored(held.object(), false);
  // Away from the centre the weapon keeps its last angle instead of turning back as soon as it
  // leaves an edge.
  if (FitsInCenter(grip)) held.object().SetAngle(WeaponTable::Row(held.GetWeaponType()).baseRotation);
  Snap(held, held.LocalGrip().Centre(), finger);
  // Tested again on the real grip, because snapping may have shifted it: by up to 0.25 along each
  // axis for a step of 0.5.
  const bool fits = FitsInCenter(held.GripBounds());
  held.SetMyPlacement(fits ? PLACEMENT_CENTER : PLACEMENT_NONE);
  return fits;
}

Placement PlacementZones::BlockSideAt(Vec2 finger) const {
  // Runs from the last side to the first, so the bottom and the top win over the left and right
  // where zones meet. Decreasing within the test keeps the unsigned index from wrapping below zero
  // inside the loop.
  for (std::size_t i = BLOCK_SIDES.size(); i-- > 0;) {
    if (m_blockSides[i]->Touches({finger, finger})) return BLOCK_SIDES[i].placement;
  }
  return PLACEMENT_NONE;
}

Placement PlacementZones::EdgeAt(const Rect& grip, Placement previous) const {
  const Placement level = m_floor->Touches(grip)  ? PLACEMENT_FLOOR
                          : m_roof->Touches(grip) ? PLACEMENT_CEILING
                                                  : PLACEMENT_NONE;
  // A weapon that slides along the floor or the ceiling into a corner stays there, and one that leaves the floor or
  // the ceiling reaches a wall only at the next move.
  if (previous != PLACEMENT_FLOOR && previous != PLACEMENT_CEILING) {
    if (m_rightWall->Touches(grip)) return PLACEMENT_R_WALL;
    if (m_leftWall->Touches(grip)) return PLACEMENT_L_WALL;
  }
  return level;
}

bool PlacementZones::TouchesEdge(const Rect& box) const {
  return m_leftWall->Touches(box) || m_rightWall->Touches(box) || m_floor->Touches(box) || m_roof->Touches(box);
}

// Touching one centre area is enough; the box need not lie inside it. What sticks out is caught by
// the red zones.
bool PlacementZones::FitsInCenter(const Rect& box) const { return AnyTouches(m_center, box) && !OverlapsRed(box); }

bool PlacementZones::OverlapsRed(const Rect& box) const {
  const auto overlaps = [&box](const auto& area) { return area->Area().Overlaps(box); };
  return overlaps(m_door) || std::ranges::any_of(m_frame, overlaps);
}

}  // namespace zorvath
