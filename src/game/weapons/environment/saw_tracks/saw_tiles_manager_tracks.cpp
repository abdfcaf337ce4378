// Pointing at finished tracks, selling them, putting weapons on them, and recording them.

#include <limits>

#include "engine/input/input.h"
#include "game/core/game.h"
#include "game/core/geometry.h"
#include "game/core/player_money.h"
#include "game/core/sound/ui_sounds.h"
#include "game/grid/grid_pointer.h"
#include "game/grid/placement_grid.h"
#include "game/grid/price_tag.h"
#include "game/weapons/environment/saw_tracks/movable_by_path.h"
#include "game/weapons/environment/saw_tracks/path_indicator.h"
#include "game/weapons/environment/saw_tracks/saw_tile.h"
#include "game/weapons/environment/saw_tracks/saw_tiles_manager.h"

namespace zorvath {
namespace {

constexpr int RIGHT_BUTTON = 1;
// The click that ended the laying, or sold a weapon, must not also sell the track under it.
constexpr int FRAMES_AFTER_LAYING = 1, FRAMES_AFTER_A_SALE = 2;

}  // namespace

// -- Pointing and selling

void SawTilesManager::Update() {
  if (m_inBuilding) return;
  if (Game::state() != GameState::build) return ShowPath(nullptr);
  ++m_outOfBuildingFrames;

  const std::shared_ptr<SawPath> hovered = PathAt(GridPointer::instance().WorldPointer());
  ShowPath(hovered);
  if (hovered && Input::instance().MousePressed(RIGHT_BUTTON) && m_outOfBuildingFrames > FRAMES_AFTER_LAYING &&
      PlacementGrid::instance().deleteObjectFrames() > FRAMES_AFTER_A_SALE) {
    DeletePath(hovered);
  }
}

std::shared_ptr<SawPath> SawTilesManager::PathAt(Vec2 point) const {
  const auto found = std::ranges::find_if(m_tracks, [point](const auto& track) { return track.Contains(point); });
  return found != m_tracks.end() ? found->path() : nullptr;
}

// Dims every tile but those of this track, and runs the spark along it. Null shows them all alike.
void SawTilesManager::ShowPath(const std::shared_ptr<SawPath>& path) {
  if (std::exchange(m_shownPath, path) == path) return;
  for (const Ref<SawTile>& tile : m_tiles) {
    if (!path || tile->HavePath({path})) {
      tile->RestoreAlpha(false);
    } else {
      tile->ResetAlpha();
    }
  }
  m_pathIndicator->Run(path ? path->tiles : SawTiles());
}

void SawTilesManager::DeletePath(const std::shared_ptr<SawPath>& path) {
  for (const Ref<SawTile>& tile : path->tiles) tile->RemovePathAndHideIfNoneLeft(path, true);
  PlacementGrid& grid = PlacementGrid::instance();
  for (MovableByPath* weapon : grid.WeaponsOf<MovableByPath>()) {
    if (weapon->path() == path) grid.DeleteObject(weapon->object());
  }
  std::erase_if(m_tracks, [&path](const SawPathCollider& track) { return track.path() == path; });

  UISounds::PlaySellWeapon();
  grid.priceTag().Hide();
  ShowPath(nullptr);
  UpdateConnections();
}

void SawTilesManager::ResetAllTilesCanBePlaced() {
  for (const Ref<SawTile>& tile : m_tiles) tile->RestoreAlpha(true);
}

void SawTilesManager::DestroyAllTiles() {
  bool sold = false;
  for (const Ref<SawTile>& tile : m_tiles) {
    if (!tile->placed()) continue;
    PlayerMoney::IncDollars(SawTile::PRICE);
    tile->Hide();
    sold = true;
  }
  if (sold) UISounds::PlaySellWeapon();
  // A weapon that still has one of them must not run along a track that is gone.
  for (const SawPathCollider& track : std::exchange(m_tracks, {})) track.path()->tiles.clear();
  m_newPath->tiles.clear();
}

// -- Weapons

Vec2 SawTilesManager::FindClosestPointOnPath(const std::shared_ptr<SawPath>& path, MovableByPath& movable) {
  const SawTiles& tiles = path->tiles;
  const Vec2 centre = movable.GetCenterPos();
  Vec2 best = centre;
  std::size_t start = 0;
  float nearest = std::numeric_limits<float>::infinity();
  const auto consider = [&](Vec2 point, std::size_t index) {
    if (Distance(centre, point) >= nearest) return;
    nearest = Distance(centre, point);
    best = point;
    start = index;
  };

  for (std::size_t i = 0; i < tiles.size(); ++i) consider(tiles[i]->centerPos(), i);
  for (std::size_t i = 0; i + 1 < tiles.size(); ++i) {
    consider(NearestPointOnLine(tiles[i]->centerPos(), tiles[i + 1]->centerPos(), centre, true), i);
  }
  movable.SetPath(path, start);
  return best;
}

// -- Records

SawTilesManagerSerializable SawTilesManager::ToSerializable() const {
  SawTilesManagerSerializable save;
  for (const SawPathCollider& track : m_tracks) save.paths.push_back(track.path()->ToSerializable());
  for (const Ref<SawTile>& tile : m_tiles) {
    if (tile->placed()) save.tiles.push_back(tile->ToSerializable());
  }
  return save;
}

void SawTilesManager::Load(const SawTilesManagerSerializable& save) {
  for (const SawTileSerializable& record : save.tiles) {
    if (!record.placed) continue;
    SawTile::NEXT_ID = std::max(SawTile::NEXT_ID, record.id + 1);
    SawTile* tile = HaveTile({record.x, record.y});
    if (!tile) tile = &CreateTile({record.x, record.y});
    if (tile->placed()) continue;
    tile->SetId(record.id);
    tile->Show();
    tile->Place();
    tile->UpdateTile();
  }
  for (const SawPathSerializable& record : save.paths) LoadPath(record, save);
  // The track that is laid next took its id before these came.
  m_newPath->m_id = SawPath::NEXT_ID++;
  UpdateConnections();
}

// Tiles are found by their recorded places, as those that were in the room before may have the same ids.
void SawTilesManager::LoadPath(const SawPathSerializable& record, const SawTilesManagerSerializable& save) {
  const auto path = std::make_shared<SawPath>();
  path->m_id = record.id;
  SawPath::NEXT_ID = std::max(SawPath::NEXT_ID, record.id + 1);
  for (const int id : record.tilesIds) {
    const auto found = std::ranges::find(save.tiles, id, &SawTileSerializable::id);
    if (found == save.tiles.end() || !found->placed) continue;
    path->tiles.emplace_back(HaveTile({found->x, found->y}))->AddPath(path);
  }
  m_tracks.emplace_back(path, path->tiles);
}

}  // namespace zorvath
