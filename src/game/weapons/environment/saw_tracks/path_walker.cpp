/*
 * Keeps an index into a tile list and a direction, and turns them into velocities. Aim sends the
 * body from the current centre towards the next, and Arrive detects that it got there and advances
 * the index, after which the caller must aim again.
 */
#include "game/weapons/environment/saw_tracks/path_walker.h"

#include "engine/physics/body.h"
#include "game/weapons/environment/saw_tracks/saw_tile.h"

namespace zorvath {

void PathWalker::StartAt(std::size_t index) {
  m_currentPathPos = index;
  m_inRevers = false;
}

std::size_t PathWalker::GetNextPathPos(const SawTiles& tiles) {
  // An open track of three tiles is walked 0, 1, 2, 1, 0. A closed one ends on its first tile, so
  // the index wraps to 0 instead, and FindNextTile skips that step of no length.
  if (m_currentPathPos == tiles.size() - 1 && tiles.back() != tiles.front()) m_inRevers = true;
  // Without this, going back from index 0 would wrap the unsigned index.
  if (m_currentPathPos == 0) m_inRevers = false;
  return m_inRevers ? m_currentPathPos - 1 : (m_currentPathPos + 1) % tiles.size();
}

const SawTile* PathWalker::FindNextTile(const SawTiles& tiles) {
  if (tiles.size() < 2) return nullptr;
  m_currentPathPos = std::min(m_currentPathPos, tiles.size() - 1);
  // Twice the list reaches every tile, also by way of a turn at its end.
  for (std::size_t skipped = 0; skipped < 2 * tiles.size(); ++skipped) {
    const std::size_t next = GetNextPathPos(tiles);
    if (!Coincide(tiles[m_currentPathPos]->centerPos(), tiles[next]->centerPos())) return tiles[next].get();
    m_currentPathPos = next;
  }
  return nullptr;
}

void PathWalker::Aim(const SawTiles& tiles, Body& body, float speed) {
  if (const SawTile* next = FindNextTile(tiles)) {
    body.SetVelocity(Normalized(next->centerPos() - tiles[m_currentPathPos]->centerPos()) * speed);
  }
}

bool PathWalker::Arrive(const SawTiles& tiles, Body& body) {
  const SawTile* next = FindNextTile(tiles);
  if (!next) return false;
  const Vec2 from = tiles[m_currentPathPos]->centerPos();
  // Measured from the centre left behind, so an overshoot of any length counts as an arrival.
  if (Distance(from, body.Position()) <= Distance(from, next->centerPos())) return false;
  body.object().SetPosition(next->centerPos());
  m_currentPathPos = GetNextPathPos(tiles);
  return true;
}

}  // namespace zorvath
