/*
 * Sends a body along a list of tiles by means of a PathWalker, faster on a longer list. Run puts
 * it on the first centre and aims it, and Update aims again at each arrival.
 */
#include "game/weapons/environment/saw_tracks/path_indicator.h"

#include "engine/physics/body.h"
#include "game/weapons/environment/saw_tracks/saw_tile.h"

namespace zorvath {

REGISTER_COMPONENT(PathIndicator);

void PathIndicator::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_graphSpeed, m_leastTiles); }

void PathIndicator::Run(SawTiles tiles) {
  Hide();
  if (tiles.empty()) return;
  m_trailTiles = std::move(tiles);
  m_walker.StartAt(0);
  object().SetPosition(m_trailTiles.front()->centerPos());
  object().SetActive(true);
  Aim();
}

void PathIndicator::Hide() {
  m_trailTiles.clear();
  object().SetActive(false);
}

void PathIndicator::Aim() {
  // With the default values, 5 tiles count as 20 and give 10 units a second, while 40 tiles give
  // 20.
  const int tiles = std::max(m_leastTiles, static_cast<int>(m_trailTiles.size()));
  m_walker.Aim(m_trailTiles, Get<Body>(), m_graphSpeed * static_cast<float>(tiles));
}

void PathIndicator::Update() {
  if (m_walker.Arrive(m_trailTiles, Get<Body>())) Aim();
}

}  // namespace zorvath
