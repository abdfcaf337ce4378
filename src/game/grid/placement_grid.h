#pragma once

#include <bitset>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/grid/grid_element.h"
#include "game/grid/stored_weapon.h"

namespace zorvath {

class GridSelection;
class GridUI;
class MobileBuildingCamera;
class PlacementZones;
class PriceTag;

// Owns every weapon in the room and the one in the player's hand: buys, places and sells them, and takes them all
// through building, play and finishing scenes. It knows no weapon class: what differs by id is in the weapon table.
//
// GridPointer drives it from the player's input, and PlacementZones decides where a weapon may stand.
class PlacementGrid : public Component, public Single<PlacementGrid> {
 public:
  using Elements = std::vector<Ref<GridElement>>;

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void OnDestroy() override;

  GridUI& overlay() const { return *m_overlay; }
  PriceTag& priceTag() const { return *m_priceTag; }
  GridSelection& gamepadSelection() const { return *m_gamepadSelection; }

  // -- The room (placement_grid.cpp)

  // Oldest first, with the weapon in hand. Copy it before selling in a loop over it.
  const Elements& GetObjects() const { return m_objects; }
  bool IsAnyWeaponCreated() const { return !m_objects.empty(); }
  // The oldest of that id, or null.
  GridElement* FindWeapon(int type) const;
  GridElement* GetBlock() const;
  // Whether a weapon mounted on the block is aiming.
  bool IsAimingFromBlock() const;
  // Every weapon of one class, such as the hooks or the Monstros.
  template <class Weapon>
  std::vector<Weapon*> WeaponsOf() const {
    std::vector<Weapon*> found;
    for (const Ref<GridElement>& element : m_objects) {
      if (Weapon* weapon = element->template TryGet<Weapon>()) found.push_back(weapon);
    }
    return found;
  }

  // -- Buying and selling (placement_grid.cpp). The second of a pair is free, and so is everything in a sandbox.

  // 0 for an id that has no price.
  static int GetCost(int type);
  int GetCurrentRoomSetupCost() const;
  // Buys a weapon into the hand, selling what was there. Null when it is refused.
  GridElement* CreateObject(int type);
  // Buys a weapon of a stored room, standing. Null when it is refused.
  GridElement* RestoreObject(const StoredWeapon& stored);
  // A weapon that stays switched off and unbought until it is enlisted. One that never is, such as a weapon that
  // tries the spots of a stored room (PoseAsStored, IsSpotFree), is the caller's to destroy.
  static GridElement& Spawn(int type, Vec2 position, float angle);
  static void PoseAsStored(GridElement& element, const StoredWeapon& stored);
  // Sells a weapon, with its partner and whatever is mounted on it.
  void DeleteObject(Object& weapon);
  void DeleteObjectsOfType(int type);
  void DeleteObjectsIf(const std::function<bool(GridElement&)>& doomed);
  void DeleteObjectUnderMouse();
  // Sells the weapon in hand, if any.
  void TrySellSelectedWeapon();

  // -- The hand (placement_grid_hand.cpp)

  GridElement* currElement() const { return m_currElement.get(); }
  bool IsCurrObjectExist() const { return static_cast<bool>(m_currElement); }
  // Whether the weapon in hand was picked up from the room rather than bought.
  bool IsMovingExistingObject() const { return m_movingExistingObject; }
  void PickUp(GridElement& element);
  // Snaps the weapon in hand to the finger and the zones, and colours it. True when it can be dropped there.
  bool MoveCurrObject(Vec2 finger);
  // Puts the weapon in hand down where it is. With `handNext`, its partner or another of its kind follows.
  void DropCurrObject(bool handNext);
  // Turns the hovered weapon, or else the one in hand, if it has a direction.
  void ChangeCurrentObjectRotation();
  // Whether the weapon's footprint covers no other's, as a drop asks, unless the two may share the spot: what stands
  // on the block and the block, a track's node and what runs on the track.
  bool IsSpotFree(const GridElement& element) const;
  // Whether a drop could leave the weapon as it stands: held where it stands, among the zones shown for it, it would be
  // let down in the same zone, the same way round and no further off than `tolerance`. It is posed back as it was.
  bool IsPoseOfADrop(GridElement& element, float tolerance);
  // Whether any of a saw track's boxes lies on a red zone or on a weapon, which then shows red.
  bool CheckCollisionWithSawPathCollider(const std::vector<Rect>& boxes);

  // -- Hovering (placement_grid_hand.cpp)

  // The newest weapon whose footprint holds the point, or null.
  GridElement* ElementAt(Vec2 point) const;
  GridElement* elementUnderMouse() const { return m_elementUnderMouse.get(); }
  bool IsObjectUnderMouseExist() const { return static_cast<bool>(m_elementUnderMouse); }
  void Hover(GridElement* element);
  void ResetSelection();
  // For screens that lie over the room: until it is stopped, the grid takes no notice of the pointer.
  void IgnoreSelection();
  void StopIgnoreSelection() { m_ignoreSelection = false; }
  bool ignoreSelection() const { return m_ignoreSelection; }
  // Frames since a weapon was last sold.
  int deleteObjectFrames() const { return static_cast<int>(Time::Frame() - m_lastSaleFrame); }
  // Whether the panel shows how many more of the id may come. It shows from a purchase or a pick-up until one is
  // sold, refused for want of room, or put down again after a move.
  bool IsCounterShown(int type) const { return type >= 0 && type < TOTAL_WEAPONS && m_countersShown.test(type); }

  // -- Every weapon at once (placement_grid_room.cpp)

  void AllWeaponsPlayMode();
  void AllWeaponsFatalityWaitMode();
  void AllWeaponsBuildingMode(const Object* ignoreWeapon = nullptr);
  void DisableWeaponCollider();
  void UpdateWeaponslevel(int weaponType, int level);
  void ResetAllWeaponslevel();
  // Whether every weapon that hurts has used up its ammunition.
  bool AllWeaponsSpent() const;

  // The standing weapons, oldest first. The one in hand and its partner count as sold.
  std::vector<StoredWeapon> StoreObjects() const;

  // The screen wipe calls these behind its frozen picture. They sell, and spare the weapon in hand.
  void DoCLearAll();
  void DoClearFloor();
  void DoClearCeiling();
  void DoClearCenter();
  void DoClearWalls();
  // Sells everything without a sound, before another room is loaded.
  void DoCLearAllSilent();

 private:
  GridElement* FindUnpaired(int type) const;
  int PriceToPay(int type) const;
  bool MayBuy(int type, int credit) const;
  GridElement* Buy(int type, std::optional<float> direction);
  void Enlist(GridElement& element);
  void Sell(GridElement& element);
  void Discard(GridElement& element);
  Elements MountedWeapons() const;

  void TakeInHand(GridElement& element);
  void ShowCounter(int type, bool shown);
  void EmptyHand();
  void ShowZones() { ShowZonesFor(*m_currElement); }
  void ShowZonesFor(const GridElement& held);
  void HandNext(GridElement& dropped, bool wasNew);
  bool IsClearOfOthers(const GridElement& element);
  void HideQuads();

  Ref<PlacementZones> m_zones;
  Ref<GridUI> m_overlay;
  Ref<PriceTag> m_priceTag;
  Ref<MobileBuildingCamera> m_mobileBuildingCamera;
  Ref<GridSelection> m_gamepadSelection;

  Elements m_objects;
  Ref<GridElement> m_currElement, m_elementUnderMouse;
  bool m_movingExistingObject = false;
  bool m_ignoreSelection = false;
  std::int64_t m_lastSaleFrame = 0;
  std::bitset<TOTAL_WEAPONS> m_countersShown;
};

}  // namespace zorvath
