#include "game/core/save/room_rebuild.h"

#include <array>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/core/log.h"
#include "game/core/game_save.h"
#include "game/grid/base_weapon.h"
#include "game/grid/placement_grid.h"
#include "game/grid/placement_zones.h"
#include "game/grid/weapon_table.h"
#include "game/grid/weapons_counter.h"

namespace zorvath {
namespace {

// Holds GameSave::IN_LOAD_GAME, and lets go of it even when a weapon throws.
struct LoadingScope {
  LoadingScope() { GameSave::IN_LOAD_GAME = true; }
  ~LoadingScope() { GameSave::IN_LOAD_GAME = false; }
};

// A weapon's origin may lie off its zone by a little of its footprint, never by this much.
constexpr float ROOM_MARGIN = 1;
// How far a stored weapon may lie from the spot that its zone snaps it to: half a cell, the finest step there is.
constexpr float POSE_TOLERANCE = GridElement::CELL_SIZE / 2;

// All the zones together, walls and red areas included: the whole room that weapons can stand in.
Rect RoomArea(const PlacementGrid& grid) {
  std::optional<Rect> room;
  const Object* zones = grid.object().FindChild("zones");
  for (const Object* child : zones ? zones->Children() : std::vector<Object*>()) {
    const PlacementZone* zone = child->TryGet<PlacementZone>();
    if (!zone || zone->Area().Size().x <= 0 || zone->Area().Size().y <= 0) continue;
    room = room ? room->Including(zone->Area().min).Including(zone->Area().max) : zone->Area();
  }
  return room.value_or(Rect{});
}

// What a player could have built: weapons never overlap on the grid, but where a drop lets them, and so together
// they cover no more than the room. What a file holds beyond that, as thousands of weapons in one spot, is left out.
class RoomBudget {
 public:
  explicit RoomBudget(const Rect& room)
      : m_reach{room.min - Vec2(ROOM_MARGIN, ROOM_MARGIN), room.max + Vec2(ROOM_MARGIN, ROOM_MARGIN)},
        m_roomArea(room.Size().x * room.Size().y) {}
  RoomBudget(const RoomBudget&) = delete;
  RoomBudget& operator=(const RoomBudget&) = delete;
  ~RoomBudget() {
    for (GridElement* probe : m_probes) {
      if (probe) probe->object().Destroy();
    }
  }

  // Before the weapon is made: what its record alone tells.
  bool Admits(const ObjectType& record) {
    if (!record.IsSound() || !WeaponTable::IsPlaceable(record.type)) return false;
    const int limit = WeaponsCounter::GetWeaponMaxCount(record.type);
    if (limit > 0 && WeaponsCounter::IsWeaponEnded(record.type)) return false;
    // The block holds one weapon on each side.
    if (IsBlockSide(record.placementType) && m_takenSides.contains(record.placementType)) return false;
    // Without zones there is no room to measure.
    if (m_roomArea <= 0) return true;
    if (!m_reach.Contains({record.pos.x, record.pos.y})) return false;
    if (m_covered + m_footprints[record.type] > m_roomArea) return false;
    // Two saw-path node placers may share a spot; two of any other kind overlap there.
    const std::tuple spot{record.type, Cell(record.pos.x), Cell(record.pos.y)};
    return record.type == SAW_PATH_NODE_PLACER || !m_taken.contains(spot);
  }

  // Whether a drop could have left the weapon where it was stored, in the zone that it was stored with, and whether
  // the weapons standing would have let it through there. It is tried on one of its kind that is never bought, so
  // that a file's thousands of weapons in the way make nothing. A weapon on a side of the block is not tried against
  // the zones: there is one on each side at most, and the block's level, which opens two of them, comes later.
  bool MayDrop(const StoredWeapon& stored) {
    GridElement*& probe = m_probes[stored.type];
    if (!probe) {
      probe = &PlacementGrid::Spawn(stored.type, stored.pos, stored.angle);
      probe->SetMyPlacementMode(probe->GetMyPlacementMode() | probe->weapon().UpgradeZones());
    }
    PlacementGrid::PoseAsStored(*probe, stored);
    PlacementGrid& grid = PlacementGrid::instance();
    if (!IsBlockSide(stored.placement) && m_roomArea > 0 && !grid.IsPoseOfADrop(*probe, POSE_TOLERANCE)) return false;
    return grid.IsSpotFree(*probe);
  }

  void Placed(const ObjectType& record, const GridElement& element) {
    const Vec2 size = element.Size();
    m_footprints[record.type] = std::abs(size.x * size.y);
    m_covered += m_footprints[record.type];
    m_taken.insert({record.type, Cell(record.pos.x), Cell(record.pos.y)});
    if (IsBlockSide(record.placementType)) m_takenSides.insert(record.placementType);
  }

 private:
  static int Cell(float coordinate) { return static_cast<int>(std::lround(coordinate / GridElement::CELL_SIZE)); }

  Rect m_reach;
  float m_roomArea;
  float m_covered = 0;
  // Known once the first of the kind stands.
  std::array<float, TOTAL_WEAPONS> m_footprints{};
  std::set<std::tuple<int, int, int>> m_taken;
  std::set<int> m_takenSides;
  std::array<GridElement*, TOTAL_WEAPONS> m_probes{};
};

}  // namespace

std::vector<ObjectType> StorePlacedWeapons() {
  std::vector<ObjectType> records;
  for (const StoredWeapon& weapon : PlacementGrid::instance().StoreObjects()) {
    records.push_back({.pos = {weapon.pos.x, weapon.pos.y, 0},
                       .scale = {weapon.scale.x, weapon.scale.y, 1},
                       .rotation = SerializableQuaternion::FromDegrees(weapon.angle),
                       .type = weapon.type,
                       .placementType = weapon.placement,
                       .rotationSpeed = weapon.rotationSpeed});
  }
  return records;
}

void RebuildRoom(const std::vector<ObjectType>& weapons, std::string_view source) {
  const LoadingScope loading;
  PlacementGrid& grid = PlacementGrid::instance();
  grid.DoCLearAllSilent();
  RoomBudget budget(RoomArea(grid));
  std::size_t leftOut = 0;
  for (const ObjectType& record : weapons) {
    const StoredWeapon stored{.type = record.type,
                              .pos = {record.pos.x, record.pos.y},
                              .angle = record.rotation.Degrees(),
                              .scale = {record.scale.x, record.scale.y},
                              .placement = record.placementType,
                              .rotationSpeed = record.rotationSpeed};
    if (!budget.Admits(record) || !budget.MayDrop(stored)) {
      ++leftOut;
      continue;
    }
    if (const GridElement* element = grid.RestoreObject(stored)) budget.Placed(record, *element);
  }
  if (leftOut > 0) {
    Log::Warning("Left out {} of the {} weapons in {}, which a player could not have placed there", leftOut,
                 weapons.size(), source);
  }
}

}  // namespace zorvath
