#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/weapons/environment/saw_tracks/saw_path.h"

namespace zorvath {

class MovableByPath;
class PathIndicator;
class SawPathNodePlacer;

// The editor of saw tracks, which owns every tile and track in the room. A track is laid by placing nodes: an L of
// tiles follows the node in hand, and is bought when that is put down. No button of the panel offers the nodes.
class SawTilesManager : public Component, public Single<SawTilesManager> {
 public:
  // -- Laying a track (saw_tiles_manager.cpp)

  // Returns the number that the node is to show.
  int AddPathNode(SawPathNodePlacer& node);
  void RemovePathNode(SawPathNodePlacer& node);
  // Whether the last two nodes stand on one point.
  bool CheckNodeOnDuplicate() const;
  void RemoveIdFromAllNodes(int id);

  // Draws the segment between the last two nodes afresh.
  void ContinuePath(bool canBePlaced);
  // Buys it. The grid takes the node away instead if the segment adds nothing, or the wallet cannot pay.
  void BuildSegment(SawPathNodePlacer& placer);
  // Keeps what has been bought as a track, and takes the nodes away. The node in hand counts: it takes three.
  void CompletePath();

  bool inBuilding() const { return m_inBuilding; }
  bool canPlaceSegment() const { return m_canPlaceSegment; }
  int currentPrice() const;
  // The tile, shown or hidden, whose top left corner is here; or null.
  SawTile* HaveTile(Vec2 position) const;

  // -- Finished tracks (saw_tiles_manager_tracks.cpp)

  // Oldest first.
  const std::vector<SawPathCollider>& GetPathColliders() const { return m_tracks; }
  // Hands the track to the weapon, and returns the point of it that is nearest to the weapon's centre.
  static Vec2 FindClosestPointOnPath(const std::shared_ptr<SawPath>& path, MovableByPath& movable);
  void ResetAllTilesCanBePlaced();
  // Sells every tile.
  void DestroyAllTiles();

  SawTilesManagerSerializable ToSerializable() const;
  void Load(const SawTilesManagerSerializable& save);

  void Declare(Fields& fields) override;
  // Follows the pointer: shows the track under it, and sells that on a right click.
  void Update() override;

 private:
  SawTile& CreateTile(Vec2 position);
  void CreateTiles(Vec2 from, Vec2 to, bool canBePlaced);
  void DestroySegmentTiles();
  SawTiles TilesBeingLaid() const;
  bool UpdateConnections();
  void JudgeSegment(const SawTiles& laid);
  bool CanPay() const;

  std::shared_ptr<SawPath> PathAt(Vec2 point) const;
  void ShowPath(const std::shared_ptr<SawPath>& path);
  void DeletePath(const std::shared_ptr<SawPath>& path);
  void LoadPath(const SawPathSerializable& record, const SawTilesManagerSerializable& save);

  Template m_tile;
  Ref<Object> m_tilesTransform;
  Ref<PathIndicator> m_pathIndicator;

  // Hidden ones too, which are used again.
  SawTiles m_tiles;
  std::vector<SawPathCollider> m_tracks;

  std::vector<Ref<SawPathNodePlacer>> m_pathNodes;
  int m_currNodeIndex = 1;
  std::shared_ptr<SawPath> m_newPath = std::make_shared<SawPath>();
  // Between the last two nodes. It starts on the last tile of m_newPath.
  SawTiles m_segmentTiles;
  bool m_inBuilding = false, m_canPlaceSegment = true, m_wasAnyTileTypeChanges = false;

  std::shared_ptr<SawPath> m_shownPath;
  int m_outOfBuildingFrames = 0;
};

}  // namespace zorvath
