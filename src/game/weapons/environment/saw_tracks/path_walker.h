#pragma once

#include "game/weapons/environment/saw_tracks/saw_path.h"

namespace zorvath {

class Body;

// Steers a body from tile centre to tile centre: to and fro on an open track, and round and round a closed one.
// It only sets the velocity at a centre, and the physics carries the body on from there.
class PathWalker {
 public:
  // The body comes from this tile, and heads up the list.
  void StartAt(std::size_t index);
  std::size_t currentPathPos() const { return m_currentPathPos; }

  // None of these touches a body on fewer than two tiles.
  void Aim(const SawTiles& tiles, Body& body, float speed);
  // Puts a body that has passed the next centre back on it, and says so: it is then time to aim again.
  bool Arrive(const SawTiles& tiles, Body& body);

 private:
  std::size_t GetNextPathPos(const SawTiles& tiles);
  // Moves on over tiles that share the current one's centre. The next tile to head for, or null if all do.
  const SawTile* FindNextTile(const SawTiles& tiles);

  std::size_t m_currentPathPos = 0;
  bool m_inRevers = false;
};

}  // namespace zorvath
