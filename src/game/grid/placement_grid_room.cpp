/*
 * Applies a mode, an upgrade level or a clearing to the weapons of the whole room. Modes and
 * levels go through ForEachWeapon to the weapons' own methods. The clearings only choose weapons
 * by placement and leave the selling to DeleteObjectsIf, which also deals with partners, mounted
 * weapons and the sound. StoreObjects writes the standing weapons as records that RestoreObject
 * can buy back.
 */
#include <algorithm>

#include "game/achievements/lab_hooks.h"
#include "game/grid/base_weapon.h"
#include "game/grid/placement_grid.h"

namespace zorvath {
namespace {

// A weapon's hook may sell others, so this walks a copy.
template <class Visit>
void ForEachWeapon(PlacementGrid::Elements elements, Visit visit) {
  for (const Ref<GridElement>& element : elements) visit(element->weapon());
}

// Both ends are included, so the result depends on the order in which the placements are declared.
auto StandingOn(Placement first, Placement last) {
  return [first, last](const GridElement& element) {
    return !element.IsMoving() && element.GetMyPlacement() >= first && element.GetMyPlacement() <= last;
  };
}

auto StandingOn(Placement placement) { return StandingOn(placement, placement); }

}  // namespace

void PlacementGrid::AllWeaponsPlayMode() { ForEachWeapon(m_objects, std::mem_fn(&BaseWeapon::PlayModeOnNextFrame)); }

void PlacementGrid::AllWeaponsFatalityWaitMode() {
  ForEachWeapon(m_objects, std::mem_fn(&BaseWeapon::FatalityWaitMode));
}

void PlacementGrid::DisableWeaponCollider() { ForEachWeapon(m_objects, std::mem_fn(&BaseWeapon::DisableCollider)); }

void PlacementGrid::AllWeaponsBuildingMode(const Object* ignoreWeapon) {
  ForEachWeapon(m_objects, [ignoreWeapon](BaseWeapon& weapon) {
    if (&weapon.object() != ignoreWeapon) weapon.BuildingMode();
  });
}

void PlacementGrid::UpdateWeaponslevel(int weaponType, int level) {
  ForEachWeapon(m_objects, [weaponType, level](BaseWeapon& weapon) {
    // Compares upgrade ids rather than weapon ids, so kinds that share an upgrade change level
    // together.
    if (UpgradeIdOf(weapon.GetWeaponType()) == weaponType) weapon.InitLevel(level);
  });
}

void PlacementGrid::ResetAllWeaponslevel() {
  // A block keeps its level: there may be weapons on the sides that the upgrade opened.
  ForEachWeapon(m_objects, [](BaseWeapon& weapon) {
    if (!IsBlock(weapon.GetWeaponType())) weapon.InitLevel(0);
  });
}

// Weapons that do no damage are left out of account. A room without any weapon therefore counts as
// spent.
bool PlacementGrid::AllWeaponsSpent() const {
  return std::ranges::none_of(m_objects, [](const Ref<GridElement>& element) {
    const BaseWeapon& weapon = element->weapon();
    return weapon.GetDamage() > 0 && weapon.HaveAmmo();
  });
}

std::vector<StoredWeapon> PlacementGrid::StoreObjects() const {
  const bool blockInHand = m_currElement && IsBlock(m_currElement->GetWeaponType());
  std::vector<StoredWeapon> stored;
  for (const Ref<GridElement>& element : m_objects) {
    // Half a pair is not stored: while one teleport is in hand, the standing one is skipped too.
    if (element->IsMoving() || (element->partner() && element->partner()->IsMoving())) continue;
    // These weapons hang on the block and move with it, so while it is in hand they aren't
    // standing anywhere.
    if (blockInHand && IsBlockSide(element->GetMyPlacement())) continue;
    const Object& weapon = element->object();
    stored.push_back({element->GetWeaponType(), weapon.Position(), weapon.Angle(), weapon.LocalScale(),
                      element->GetMyPlacement(), element->weapon().rotationSpeed()});
  }
  return stored;
}

void PlacementGrid::DoCLearAll() {
  Achievement131::Progress();
  DeleteObjectsIf(StandingOn(PLACEMENT_NONE, PLACEMENT_BLOCK_BOTTOM));
}

void PlacementGrid::DoClearFloor() { DeleteObjectsIf(StandingOn(PLACEMENT_FLOOR)); }

void PlacementGrid::DoClearCeiling() { DeleteObjectsIf(StandingOn(PLACEMENT_CEILING)); }

// The range runs on through the block's sides, so what is mounted there goes too.
void PlacementGrid::DoClearCenter() { DeleteObjectsIf(StandingOn(PLACEMENT_CENTER, PLACEMENT_BLOCK_BOTTOM)); }

void PlacementGrid::DoClearWalls() { DeleteObjectsIf(StandingOn(PLACEMENT_L_WALL, PLACEMENT_R_WALL)); }

// Takes the front weapon afresh each time, because one sale can remove several. Each sale removes
// at least that one, so the loop ends. Unlike the other clearings, it takes the weapon in hand as
// well.
void PlacementGrid::DoCLearAllSilent() {
  while (!m_objects.empty()) Sell(*m_objects.front());
}

}  // namespace zorvath
