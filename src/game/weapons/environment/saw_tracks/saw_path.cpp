/*
 * Applies tint and fading to all tiles of a track, lists their ids for saving, and covers a track
 * with boxes for hit tests. The collider keeps its own copy of the tile list, so later changes to
 * the path's list do not reach its boxes.
 */
#include "game/weapons/environment/saw_tracks/saw_path.h"

#include "game/weapons/environment/saw_tracks/saw_tile.h"

namespace zorvath {
namespace {

// A little less than a tile, so that a track can pass right beside a weapon.
constexpr float BOX_WIDTH = 0.77f;

}  // namespace

void SawPath::SetCanBePlaced(bool canBePlaced) const {
  for (const Ref<SawTile>& tile : tiles) tile->SetCanBePlaced(canBePlaced);
}

void SawPath::RestoreAlpha(bool instant) const {
  for (const Ref<SawTile>& tile : tiles) tile->RestoreAlpha(instant);
}

SawPathSerializable SawPath::ToSerializable() const {
  SawPathSerializable record{m_id, {}};
  for (const Ref<SawTile>& tile : tiles) record.tilesIds.push_back(tile->id());
  return record;
}

SawPathCollider::SawPathCollider(std::shared_ptr<SawPath> path, SawTiles tiles)
    : m_path(std::move(path)), m_tiles(std::move(tiles)) {
  // A single tile has no run, so it gets no box and Contains is false everywhere.
  if (m_tiles.size() < 2) return;
  Vec2 start = m_tiles.front()->centerPos();
  for (std::size_t i = 1; i + 1 < m_tiles.size(); ++i) {
    const Vec2 here = m_tiles[i]->centerPos();
    // While the direction holds, the run goes on; a turn closes the box at this tile and starts
    // the next one there. An L therefore gives two boxes that overlap at the corner.
    if (Coincide(Normalized(here - start), Normalized(m_tiles[i + 1]->centerPos() - here))) continue;
    CreateCollider(start, here);
    start = here;
  }
  CreateCollider(start, m_tiles.back()->centerPos());
}

void SawPathCollider::CreateCollider(Vec2 start, Vec2 end) {
  const Vec2 run{std::abs(end.x - start.x), std::abs(end.y - start.y)};
  // Three tiles in a row span 1.6 between their outer centres, which gives a box of 2.37 by 0.77.
  // This fits runs along an axis; a slanted one would get its whole bounding box.
  m_boxes.push_back(Rect::Around((start + end) * 0.5f, run + BOX_WIDTH));
}

bool SawPathCollider::Contains(Vec2 point) const {
  return std::ranges::any_of(m_boxes, [point](const Rect& box) { return box.Contains(point); });
}

}  // namespace zorvath
