/*
 * Carries a weapon from purchase or pick-up to its drop, and keeps track of the hovered one.
 * TakeInHand fills the hand, MoveCurrObject poses the weapon for each finger position and reports
 * whether it fits, and DropCurrObject empties the hand and may buy the next weapon. Moving and
 * dropping both need a weapon in hand. The drop does not test the fit again, so it should follow a
 * move that returned true.
 */
#include <algorithm>
#include <cmath>
#include <ranges>

#include "game/achievements/lab_hooks.h"
#include "game/core/game.h"
#include "game/core/sound/ui_sounds.h"
#include "game/grid/base_weapon.h"
#include "game/grid/building_gui.h"
#include "game/grid/grid_selection.h"
#include "game/grid/mobile_building_camera.h"
#include "game/grid/placement_grid.h"
#include "game/grid/placement_zones.h"
#include "game/grid/price_tag.h"
#include "game/grid/weapon_table.h"
#include "game/grid/weapons_counter.h"

namespace zorvath {
namespace {

// Works only for the block's sides, and only while their placements and zone bits are declared in
// the same order: the left side shifts by 0, the next one by 1, and so on.
int ZoneOfBlockSide(Placement side) { return zone::BLOCK_LEFT << (side - PLACEMENT_BLOCK_LEFT); }

bool IsPartOfBlock(const GridElement& element) {
  return IsBlock(element.GetWeaponType()) || IsBlockSide(element.GetMyPlacement());
}

// Saw tracks are laid through their own nodes and under whatever runs along them.
bool MayLieOnTrack(const GridElement& element) {
  return element.GetWeaponType() == SAW_PATH_NODE_PLACER || element.weapon().RunsOnPath();
}

bool MayOverlap(const GridElement& held, const GridElement& other) {
  // The weapon in hand is on the list too, so it must not count as being in its own way.
  return &held == &other || (IsPartOfBlock(held) && IsPartOfBlock(other)) ||
         (held.GetWeaponType() == SAW_PATH_NODE_PLACER && MayLieOnTrack(other));
}

bool InTheWay(const GridElement& held, const GridElement& other) {
  return !MayOverlap(held, other) && other.Bounds().Overlaps(held.Bounds());
}

}  // namespace

void PlacementGrid::PickUp(GridElement& element) {
  TakeInHand(element);
  ShowCounter(element.GetWeaponType(), true);
  // Set only after TakeInHand; a bought weapon goes through TakeInHand as well and leaves the flag
  // false.
  m_movingExistingObject = true;
  element.SetPlaced(false);
  UISounds::PlayPickWeapon();
}

void PlacementGrid::TakeInHand(GridElement& element) {
  ResetSelection();
  m_currElement = element;
  // A mounted weapon is a child of the block, so it is detached to move on its own.
  element.object().SetParent(nullptr);
  // The weapon first, which may change its orders, and then its pictures go up onto the dragged layer.
  element.weapon().SetWeaponInMouse(true);
  element.SetMoving(true);
  // Comes after SetMoving, because MountedWeapons skips moving weapons: the side that this one has
  // just left then counts as free.
  ShowZones();
}

void PlacementGrid::EmptyHand() {
  // The weapon stops moving before HideQuads runs below, which passes over moving weapons. In the
  // other order its coloured quad would stay on.
  m_currElement->SetMoving(false);
  m_currElement->weapon().SetWeaponInMouse(false);
  m_currElement = nullptr;
  m_movingExistingObject = false;
  m_zones->Hide();
  m_priceTag->Hide();
  m_mobileBuildingCamera->Off();
  HideQuads();
}

void PlacementGrid::ShowZonesFor(const GridElement& held) {
  // Collects the occupied sides as bits: with weapons on the left and on top it becomes BLOCK_LEFT
  // | BLOCK_TOP, and ShowFor offers neither of them.
  int takenSides = zone::NONE;
  for (const Ref<GridElement>& mounted : MountedWeapons()) takenSides |= ZoneOfBlockSide(mounted->GetMyPlacement());
  m_zones->ShowFor(held, GetBlock(), takenSides);
}

bool PlacementGrid::MoveCurrObject(Vec2 finger) {
  GridElement& held = *m_currElement;
  // A new weapon only learns its upgrade level, and so its zones, a frame after it is bought.
  ShowZones();
  HideQuads();
  finger.x = std::clamp(finger.x, Game::GAME_AREA.min.x, Game::GAME_AREA.max.x);

  // No test is skipped after a failure: each marks what is in the way.
  bool fits = m_zones->Fit(held, finger, GetBlock());
  fits &= IsClearOfOthers(held);
  // A block takes its mounted weapons along, so each of them must find room too. A single one that
  // doesn't fit holds back the whole group, and all of them get the same colour.
  const Elements carried = IsBlock(held.GetWeaponType()) ? MountedWeapons() : Elements();
  for (const Ref<GridElement>& mounted : carried) {
    fits &= IsClearOfOthers(*mounted) && m_zones->FitsInCenter(mounted->Bounds());
  }

  held.SetCanBePlaced(fits);
  for (const Ref<GridElement>& mounted : carried) {
    mounted->SetDrawQuad(true);
    mounted->SetCanBePlaced(fits);
  }
  m_priceTag->PlaceBy(held.Bounds());
  m_mobileBuildingCamera->UpdatePos(held.Bounds());
  return fits;
}

// The same test as IsClearOfOthers, but nothing blinks, and the weapon need not be on the list.
bool PlacementGrid::IsSpotFree(const GridElement& element) const {
  return std::ranges::none_of(m_objects,
                              [&element](const Ref<GridElement>& other) { return InTheWay(element, *other); });
}

// Lets Fit really move the weapon, compares the result with the pose noted beforehand, and then
// puts everything back.
bool PlacementGrid::IsPoseOfADrop(GridElement& element, float tolerance) {
  Object& weapon = element.object();
  const Vec2 position = weapon.Position(), scale = weapon.LocalScale();
  const float angle = weapon.Angle();
  const Placement placement = element.GetMyPlacement();

  // A weapon on an edge of the room is held by the middle of its back, which the zones put on the edge; any other by
  // its grip.
  const bool onEdge = placement >= PLACEMENT_FLOOR && placement <= PLACEMENT_CEILING;
  Vec2 finger = onEdge ? position + weapon.Matrix().Vector({0, -element.Size().y / 2}) : element.GripBounds().Centre();
  finger.x = std::clamp(finger.x, Game::GAME_AREA.min.x, Game::GAME_AREA.max.x);
  ShowZonesFor(element);
  const bool fits = m_zones->Fit(element, finger, GetBlock());
  // This also hides the zones of a weapon in hand; the next MoveCurrObject shows them again.
  m_zones->Hide();

  const Vec2 off = weapon.Position() - position;
  // The remainder takes the short way round: 359.5 against 0 gives -0.5, which passes the test
  // below, where a plain difference would fail.
  const float turn = std::remainder(weapon.Angle() - angle, 360.f);
  const bool same = fits && element.GetMyPlacement() == placement && std::abs(off.x) <= tolerance &&
                    std::abs(off.y) <= tolerance && std::abs(turn) < 1 &&
                    std::signbit(weapon.LocalScale().x) == std::signbit(scale.x);
  // Only now, as `off` and `turn` are measured from the pose that Fit left.
  weapon.SetPose(position, angle);
  weapon.SetLocalScale(scale);
  element.SetMyPlacement(placement);
  return same;
}

bool PlacementGrid::IsClearOfOthers(const GridElement& element) {
  bool clear = true;
  for (const Ref<GridElement>& other : m_objects) {
    // The loop goes on after the first hit, so that every weapon in the way blinks.
    if (!InTheWay(element, *other)) continue;
    other->AlreadyPlacedBlink();
    clear = false;
  }
  return clear;
}

bool PlacementGrid::CheckCollisionWithSawPathCollider(const std::vector<Rect>& boxes) {
  // Clears the marks of the previous call, so only weapons under the present boxes stay marked.
  HideQuads();
  bool collides = false;
  for (const Rect& box : boxes) {
    collides |= m_zones->OverlapsRed(box);
    for (const Ref<GridElement>& element : m_objects) {
      if (MayLieOnTrack(*element) || !element->Bounds().Overlaps(box)) continue;
      element->AlreadyPlacedBlink();
      collides = true;
    }
  }
  return collides;
}

void PlacementGrid::HideQuads() {
  for (const Ref<GridElement>& element : m_objects) {
    // The weapon in hand keeps its quad, which shows whether it can be dropped.
    if (!element->IsMoving()) element->SetDrawQuad(false);
  }
}

void PlacementGrid::DropCurrObject(bool handNext) {
  GridElement& dropped = *m_currElement;
  // Read before EmptyHand, which clears the flag. The reference above is taken first for the same
  // reason.
  const bool wasNew = !m_movingExistingObject;
  EmptyHand();
  if (IsBlockSide(dropped.GetMyPlacement())) {
    // As a child of the block, the weapon follows when the block is moved.
    dropped.object().SetParent(&GetBlock()->object());
    Achievement33::Progress();
  }
  dropped.SetPlaced(true);
  dropped.weapon().Place();
  UISounds::PlayPlaceWeapon();

  // A weapon may take itself off the grid when it is placed, as the node that ends a saw track does.
  if (handNext && !dropped.IsDoomed()) HandNext(dropped, wasNew);
  if (!wasNew) ShowCounter(dropped.GetWeaponType(), false);
  BuildingGUI* panel = BuildingGUI::TryInstance();
  // While a next weapon is in hand, its button stays selected.
  if (panel && !m_currElement) panel->HideWeaponButtonSelection();
}

void PlacementGrid::HandNext(GridElement& dropped, bool wasNew) {
  const int type = dropped.GetWeaponType();
  if (IsWeaponHasSecondPart(type)) {
    // Dropping the first half brings the second. Once that one is dropped it has a partner, and
    // nothing more follows.
    if (!dropped.partner()) CreateObject(type);
    return;
  }

  const bool directional = WeaponTable::Row(type).directional;
  // The limit is tested here so that a run of weapons ends quietly at the last one, without the
  // sound and the blinking of a refusal in Buy.
  if ((!wasNew && !directional) || WeaponsCounter::IsWeaponEnded(type)) return;
  // The next weapon takes over the direction of the one just dropped, which the player may have
  // changed.
  Buy(type, directional ? std::optional(dropped.weapon().rotationSpeed()) : std::nullopt);
}

void PlacementGrid::ChangeCurrentObjectRotation() {
  GridElement* element = m_elementUnderMouse ? m_elementUnderMouse.get() : m_currElement.get();
  if (!element || !WeaponTable::Row(element->GetWeaponType()).directional) return;
  element->weapon().ChangeDirection();
  UISounds::SwapRotationWeapon();
}

GridElement* PlacementGrid::ElementAt(Vec2 point) const {
  for (const Ref<GridElement>& element : m_objects | std::views::reverse) {
    if (element->Bounds().Contains(point)) return element.get();
  }
  return nullptr;
}

void PlacementGrid::Hover(GridElement* element) {
  // Hovering over the same weapon again does nothing, so its selection isn't restarted on each
  // pointer move.
  if (element && m_elementUnderMouse == element) return;
  ResetSelection();
  if (!element) return;

  m_elementUnderMouse = element;
  element->ShowSelection();
  // A weapon in hand is not placed, so it gets the selection mark but not this call.
  if (element->placed()) element->weapon().Selected();
}

void PlacementGrid::ResetSelection() {
  if (m_elementUnderMouse) m_elementUnderMouse->HideSelection();
  m_elementUnderMouse = nullptr;
  m_gamepadSelection->HideSelectedWeapon();
}

void PlacementGrid::IgnoreSelection() {
  ResetSelection();
  m_ignoreSelection = true;
}

}  // namespace zorvath
