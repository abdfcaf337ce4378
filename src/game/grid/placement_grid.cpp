/*
 * Buys, sells and restores weapons, and keeps the list that the rest of the grid walks. A purchase
 * passes through Buy, which checks MayBuy, sells the weapon in hand and then calls Spawn, Enlist
 * and TakeInHand; a restored weapon takes the same path without the hand. Sales come down to Sell,
 * which refunds, and Discard, which unlists one weapon and destroys its object. Price and partner
 * both depend on which weapons are listed unpaired, so their order within Enlist matters.
 */
#include "game/grid/placement_grid.h"

#include "game/core/game_mode.h"
#include "game/core/player_money.h"
#include "game/core/sound/ui_sounds.h"
#include "game/grid/base_weapon.h"
#include "game/grid/building_gui.h"
#include "game/grid/grid_selection.h"
#include "game/grid/grid_ui.h"
#include "game/grid/mobile_building_camera.h"
#include "game/grid/placement_zones.h"
#include "game/grid/price_tag.h"
#include "game/grid/weapon_table.h"
#include "game/grid/weapons_counter.h"

namespace zorvath {
namespace {

// Off screen: where a new weapon waits for the finger.
const Vec2 HOLDING_POINT{-13, 3};

// The full price or nothing, as the weapon's table row says.
int RefundFor(const GridElement& element) {
  const WeaponRow& row = WeaponTable::Row(element.GetWeaponType());
  return row.refund ? row.cost : 0;
}

}  // namespace

REGISTER_COMPONENT(PlacementGrid);

void PlacementGrid::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_zones, m_overlay, m_priceTag, m_mobileBuildingCamera, m_gamepadSelection);
}

void PlacementGrid::OnCreate() { object().SurviveSceneLoads(); }

// The weapons survive scene loads by themselves, so they would outlive the grid if it did not
// destroy them here.
void PlacementGrid::OnDestroy() {
  for (const Ref<GridElement>& element : m_objects) {
    if (element) element->object().Destroy();
  }
}

GridElement* PlacementGrid::FindWeapon(int type) const {
  const auto found = std::ranges::find(m_objects, type, [](const auto& element) { return element->GetWeaponType(); });
  return found != m_objects.end() ? found->get() : nullptr;
}

GridElement* PlacementGrid::GetBlock() const {
  GridElement* block = FindWeapon(BLOCK);
  return block ? block : FindWeapon(M_BLOCK);
}

// A weapon in hand can already have a block side as its placement, given by the last move, so
// IsMoving keeps it out until it is dropped. The result is a copy, which lets Sell shrink
// m_objects while walking it.
PlacementGrid::Elements PlacementGrid::MountedWeapons() const {
  Elements mounted;
  for (const Ref<GridElement>& element : m_objects) {
    if (!element->IsMoving() && IsBlockSide(element->GetMyPlacement())) mounted.push_back(element);
  }
  return mounted;
}

bool PlacementGrid::IsAimingFromBlock() const {
  return std::ranges::any_of(m_objects, [](const auto& element) {
    return IsBlockSide(element->GetMyPlacement()) && element->weapon().GetState() == BaseWeapon::S_AIM;
  });
}

// Finds the first half of a pair that still waits for its second. While there is one, the next
// purchase of that id costs nothing and skips the limit.
GridElement* PlacementGrid::FindUnpaired(int type) const {
  if (!IsWeaponHasSecondPart(type)) return nullptr;
  for (const Ref<GridElement>& element : m_objects) {
    if (element->GetWeaponType() == type && !element->partner()) return element.get();
  }
  return nullptr;
}

int PlacementGrid::GetCost(int type) { return WeaponTable::Row(type).cost; }

int PlacementGrid::GetCurrentRoomSetupCost() const {
  int total = 0;
  for (const Ref<GridElement>& element : m_objects) total += GetCost(element->GetWeaponType());
  return total;
}

int PlacementGrid::PriceToPay(int type) const {
  return GameMode::GetInSandbox() || FindUnpaired(type) ? 0 : GetCost(type);
}

// `credit` is what selling the weapon in hand will bring.
bool PlacementGrid::MayBuy(int type, int credit) const {
  if (!WeaponTable::Row(type).prefab) return false;
  if (FindUnpaired(type)) return true;
  // A sandbox only looks at limits on its buttons, but the room has no use for a third teleport or a second block.
  if (GameMode::GetInSandbox()) return !((IsTeleport(type) || IsBlock(type)) && WeaponsCounter::IsWeaponEnded(type));
  // The credit counts as money already there: a weapon for 100 needs only 60 in the purse if the
  // one in hand brings back 40.
  return !WeaponsCounter::IsWeaponEnded(type) && PlayerMoney::CanBuy(GetCost(type) - credit);
}

GridElement* PlacementGrid::CreateObject(int type) {
  // Asking for the kind already in hand changes nothing: without this test the weapon would be
  // sold and bought again. HandNext gets past it because the hand is empty by then.
  if (m_currElement && m_currElement->GetWeaponType() == type) return nullptr;
  return Buy(type, std::nullopt);
}

GridElement* PlacementGrid::Buy(int type, std::optional<float> direction) {
  if (!MayBuy(type, m_currElement ? RefundFor(*m_currElement) : 0)) {
    // The counter goes only when the limit has been reached; a refusal for lack of money leaves it
    // as it was.
    if (WeaponsCounter::IsWeaponEnded(type)) ShowCounter(type, false);
    UISounds::NoMoney();
    m_priceTag->Hide();
    if (BuildingGUI* panel = BuildingGUI::TryInstance()) {
      panel->NoMoneyBlink();
      panel->HideWeaponButtonSelection();
    }
    return nullptr;
  }

  // This must come before Enlist pays, because MayBuy has already counted the refund as part of
  // the money.
  TrySellSelectedWeapon();
  StopIgnoreSelection();
  GridElement& element = Spawn(type, HOLDING_POINT, WeaponTable::Row(type).baseRotation);
  if (direction) element.weapon().SetRotationSpeed(*direction);
  Enlist(element);
  TakeInHand(element);
  if (!element.IsSecondOfPair()) m_priceTag->Show(GetCost(type));
  return &element;
}

GridElement* PlacementGrid::RestoreObject(const StoredWeapon& stored) {
  // Nothing is sold to make way for a restored weapon, so there is no credit. Limits and money
  // apply as in a normal purchase.
  if (!MayBuy(stored.type, 0)) return nullptr;

  GridElement& element = Spawn(stored.type, stored.pos, stored.angle);
  PoseAsStored(element, stored);
  if (WeaponTable::Row(stored.type).directional) element.weapon().SetRotationSpeed(stored.rotationSpeed);
  Enlist(element);

  // The block may come before or after what is mounted on it.
  if (GridElement* block = GetBlock()) {
    for (const Ref<GridElement>& mounted : MountedWeapons()) mounted->object().SetParent(&block->object());
  }
  return &element;
}

void PlacementGrid::PoseAsStored(GridElement& element, const StoredWeapon& stored) {
  element.object().SetPose(stored.pos, stored.angle);
  element.object().SetLocalScale(stored.scale);
  // The placement is stored as a plain number, so it is checked against both ends of the enum
  // before the cast. Anything outside them becomes PLACEMENT_NONE.
  const bool known = stored.placement >= PLACEMENT_NONE && stored.placement <= PLACEMENT_BLOCK_BOTTOM;
  element.SetMyPlacement(known ? static_cast<Placement>(stored.placement) : PLACEMENT_NONE);
}

// The weapon stays switched off until it is enlisted, so that its own set-up already finds its id and its direction.
GridElement& PlacementGrid::Spawn(int type, Vec2 position, float angle) {
  const WeaponRow& row = WeaponTable::Row(type);
  Object& weapon = row.prefab.InstantiateInactive();
  weapon.SurviveSceneLoads();
  weapon.SetPose(position, angle);

  auto& element = weapon.Get<GridElement>();
  element.SetWeaponType(type);
  element.SetMyPlacementMode(row.zones.bits);
  return element;
}

void PlacementGrid::Enlist(GridElement& element) {
  const int type = element.GetWeaponType();
  // Pay before pairing: once PairWith has run, FindUnpaired no longer finds the first half, and
  // the second would be charged for. The weapon joins the list only after that search, or it could
  // be found as its own partner.
  PlayerMoney::Buy(PriceToPay(type));
  if (GridElement* first = FindUnpaired(type)) element.PairWith(*first);
  m_objects.push_back(element);
  element.object().SetActive(true);
  element.weapon().AddedToGrid();
  ShowCounter(type, true);
}

void PlacementGrid::ShowCounter(int type, bool shown) {
  // The range is tested first because bitset::set throws on a position outside the set, and a
  // negative id would turn into a huge one.
  if (type >= 0 && type < TOTAL_WEAPONS) m_countersShown.set(static_cast<std::size_t>(type), shown);
}

void PlacementGrid::DeleteObject(Object& weapon) {
  DeleteObjectsIf([&weapon](GridElement& element) { return &element.object() == &weapon; });
}

void PlacementGrid::DeleteObjectsOfType(int type) {
  DeleteObjectsIf([type](GridElement& element) { return element.GetWeaponType() == type; });
}

// The sound plays once however many weapons go, and not at all if the list has not shrunk.
void PlacementGrid::DeleteObjectsIf(const std::function<bool(GridElement&)>& doomed) {
  const std::size_t countBefore = m_objects.size();
  // A sale can take other weapons with it, so walk a copy.
  for (const Ref<GridElement>& element : Elements(m_objects)) {
    if (doomed(*element)) Sell(*element);
  }
  if (m_objects.size() != countBefore) UISounds::PlaySellWeapon();
}

void PlacementGrid::DeleteObjectUnderMouse() {
  if (m_elementUnderMouse) DeleteObject(m_elementUnderMouse->object());
}

void PlacementGrid::TrySellSelectedWeapon() {
  if (m_currElement) DeleteObject(m_currElement->object());
}

// Does nothing to a weapon that has already left the room.
void PlacementGrid::Sell(GridElement& element) {
  // When both halves of a pair are in the walked copy, selling the first discards the second as
  // well. This test then keeps the second from being refunded when the walk reaches it.
  if (std::ranges::find(m_objects, Ref(element)) == m_objects.end()) return;

  // One refund covers a pair, since only its first half was paid for. It is worked out while the
  // weapon still exists.
  PlayerMoney::IncDollars(RefundFor(element), false);
  Discard(element);
  if (element.partner()) Discard(*element.partner());
  if (IsBlock(element.GetWeaponType())) {
    // Mounted weapons are sold one by one, each with its own refund. The block is already off the
    // list, so these calls cannot come back to it.
    for (const Ref<GridElement>& mounted : MountedWeapons()) Sell(*mounted);
  }
  HideQuads();
  m_lastSaleFrame = Time::Frame();
}

void PlacementGrid::Discard(GridElement& element) {
  // Hover and hand are let go while the weapon is still alive, because letting go calls methods on
  // it.
  if (m_elementUnderMouse == &element) ResetSelection();
  if (m_currElement == &element) {
    EmptyHand();
    if (BuildingGUI* panel = BuildingGUI::TryInstance()) panel->HideWeaponButtonSelection();
  }
  // The weapon leaves the list before RemovedFromGrid runs, so that hook finds a grid without it.
  std::erase(m_objects, Ref(element));
  ShowCounter(element.GetWeaponType(), false);
  element.weapon().RemovedFromGrid();
  element.object().Destroy();
}

}  // namespace zorvath
