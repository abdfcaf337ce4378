#include "game/core/save/room_rebuild.h"

#include "game/core/game_save.h"
#include "game/grid/placement_grid.h"

namespace zorvath {
namespace {

// Holds GameSave::IN_LOAD_GAME, and lets go of it even when a weapon throws.
struct LoadingScope {
  LoadingScope() { GameSave::IN_LOAD_GAME = true; }
  ~LoadingScope() { GameSave::IN_LOAD_GAME = false; }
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

void RebuildRoom(const std::vector<ObjectType>& weapons) {
  const LoadingScope loading;
  PlacementGrid& grid = PlacementGrid::instance();
  grid.DoCLearAllSilent();
  for (const ObjectType& record : weapons) {
    if (!record.IsSound()) continue;
    grid.RestoreObject({.type = record.type,
                        .pos = {record.pos.x, record.pos.y},
                        .angle = record.rotation.Degrees(),
                        .scale = {record.scale.x, record.scale.y},
                        .placement = record.placementType,
                        .rotationSpeed = record.rotationSpeed});
  }
}

}  // namespace zorvath
