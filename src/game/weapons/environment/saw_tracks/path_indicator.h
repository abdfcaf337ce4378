#pragma once

#include "engine/scene/component.h"
#include "game/weapons/environment/saw_tracks/path_walker.h"

namespace zorvath {

// The spark that races along the track that is being laid or pointed at, to show the way that a saw would go.
class PathIndicator : public Component {
 public:
  // Starts over from the first tile, with a fresh trail.
  void Run(SawTiles tiles);
  void Hide();

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  void Aim();

  // Units a second for each tile, so that a long track takes no longer; a short one counts as m_leastTiles.
  float m_graphSpeed = 0.5f;
  int m_leastTiles = 20;

  SawTiles m_trailTiles;
  PathWalker m_walker;
};

}  // namespace zorvath
