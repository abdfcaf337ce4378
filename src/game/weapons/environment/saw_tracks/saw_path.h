#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "game/weapons/environment/saw_tracks/saw_track_records.h"

namespace zorvath {

class SawTile;
using SawTiles = std::vector<Ref<SawTile>>;

// Whether two points of a track are one, give or take what rounding adds up to along a run.
inline bool Coincide(Vec2 a, Vec2 b) { return Distance(a, b) < 1e-3f; }

// One saw track. Its tiles and the weapons that run along it share it.
struct SawPath {
  static inline int NEXT_ID = 1;

  void SetCanBePlaced(bool canBePlaced) const;
  void RestoreAlpha(bool instant) const;
  SawPathSerializable ToSerializable() const;

  int m_id = NEXT_ID++;
  // In travel order. A closed track lists its first tile again at the end.
  SawTiles tiles;
};

// The ground that a track covers, as one box for each straight run: to find weapons in its way, and to point at it.
class SawPathCollider {
 public:
  SawPathCollider() = default;
  // While a track is laid, `tiles` also has those that are not bought yet.
  SawPathCollider(std::shared_ptr<SawPath> path, SawTiles tiles);

  const std::shared_ptr<SawPath>& path() const { return m_path; }
  const SawTiles& tiles() const { return m_tiles; }
  const std::vector<Rect>& boxes() const { return m_boxes; }
  bool Contains(Vec2 point) const;

 private:
  void CreateCollider(Vec2 start, Vec2 end);

  std::shared_ptr<SawPath> m_path;
  SawTiles m_tiles;
  std::vector<Rect> m_boxes;
};

}  // namespace zorvath
