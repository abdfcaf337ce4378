/*
 * Lays a track segment by segment. ContinuePath drops the unbought segment and draws a new L
 * between the last two nodes, UpdateConnections picks the pieces, and JudgeSegment prices and
 * tints the result. BuildSegment pays and moves the segment into m_newPath; CompletePath files
 * that among m_tracks and starts an empty one. Tracks can share tiles, so m_segmentTiles may hold
 * bought ones that it crosses: their placed flag keeps them from being charged again or hidden.
 */
#include "game/weapons/environment/saw_tracks/saw_tiles_manager.h"

#include "game/core/game_mode.h"
#include "game/core/player_money.h"
#include "game/core/sound/ui_sounds.h"
#include "game/grid/placement_grid.h"
#include "game/grid/price_tag.h"
#include "game/weapons/environment/saw_tracks/path_indicator.h"
#include "game/weapons/environment/saw_tracks/saw_path_node_placer.h"
#include "game/weapons/environment/saw_tracks/saw_tile.h"

namespace zorvath {
namespace {

// Nodes give tile centres, but a tile's position is its top left corner, with y pointing up.
constexpr Vec2 CENTRE_TO_CORNER{-SawTile::SIZE / 2, SawTile::SIZE / 2};
constexpr std::size_t FEWEST_NODES = 3;

bool Has(const SawTiles& tiles, const Ref<SawTile>& tile) { return std::ranges::find(tiles, tile) != tiles.end(); }

// The longer leg comes first, and on a tie the upright one.
Vec2 CornerBetween(Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  // From (0, 0) to (2.4, 0.8) the corner is (2.4, 0); to (1.6, 1.6) it is (0, 1.6). The tie allows
  // for rounding, so that the L does not flip between its two shapes on an exact diagonal.
  const bool tie = Coincide({std::abs(way.x), 0}, {std::abs(way.y), 0});
  return !tie && std::abs(way.x) > std::abs(way.y) ? Vec2(to.x, from.y) : Vec2(from.x, to.y);
}

}  // namespace

REGISTER_COMPONENT(SawTilesManager);

void SawTilesManager::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_tile, m_tilesTransform, m_pathIndicator); }

// -- Nodes

int SawTilesManager::AddPathNode(SawPathNodePlacer& node) {
  m_pathNodes.emplace_back(node);
  return m_currNodeIndex++;
}

void SawTilesManager::RemovePathNode(SawPathNodePlacer& node) {
  // The segment hangs on the last node, so taking away an earlier one leaves it alone. The
  // connections are redone because bought tiles may still show a side open towards the segment.
  if (!m_pathNodes.empty() && m_pathNodes.back() == &node) {
    DestroySegmentTiles();
    UpdateConnections();
    m_pathIndicator->Hide();
  }
  std::erase(m_pathNodes, &node);
  // Bought tiles keep the editor in building mode even when no node is left.
  if (m_pathNodes.empty() && m_newPath->tiles.empty()) m_inBuilding = false;
}

bool SawTilesManager::CheckNodeOnDuplicate() const {
  return m_pathNodes.size() > 1 && Coincide(m_pathNodes.back()->Position(), m_pathNodes.end()[-2]->Position());
}

void SawTilesManager::RemoveIdFromAllNodes(int id) {
  for (const Ref<SawPathNodePlacer>& node : m_pathNodes) node->RemoveId(id);
}

// -- The segment

void SawTilesManager::ContinuePath(bool canBePlaced) {
  // This also runs when too few nodes remain, so no stale segment is left behind.
  DestroySegmentTiles();
  m_wasAnyTileTypeChanges = false;
  if (m_pathNodes.size() < 2) return;
  m_inBuilding = true;
  m_outOfBuildingFrames = -1;

  SawPathNodePlacer &previous = *m_pathNodes.end()[-2], &last = *m_pathNodes.back();
  previous.HideFakeImg();
  last.HideFakeImg();
  const Vec2 from = previous.GetCenterPos(), to = last.GetCenterPos(), corner = CornerBetween(from, to);
  CreateTiles(from, corner, canBePlaced);
  // On a straight line the corner falls on the end, and a second run would add nothing.
  if (!Coincide(corner, to)) CreateTiles(corner, to, canBePlaced);

  const SawTiles laid = TilesBeingLaid();
  // Kept for BuildSegment: a segment over bought tiles costs nothing, but it may still join them
  // in a new way.
  m_wasAnyTileTypeChanges = UpdateConnections();
  JudgeSegment(laid);
  m_pathIndicator->Run(laid);
}

// A second run starts on the last tile of the first, and leaves that out.
void SawTilesManager::CreateTiles(Vec2 from, Vec2 to, bool canBePlaced) {
  // A distance of 2.4 is 3 steps, which makes 4 tiles in a first run and 3 in a second. Rounding
  // absorbs small errors in the node positions.
  const int steps = static_cast<int>(std::nearbyint(Distance(from, to) / SawTile::SIZE));
  // Two points less than half a tile apart give no tile, while two that coincide give one.
  if (steps == 0 && !Coincide(from, to)) return;

  for (int step = m_segmentTiles.empty() ? 0 : 1; step <= steps; ++step) {
    const Vec2 position = from + Normalized(to - from) * (SawTile::SIZE * static_cast<float>(step)) + CENTRE_TO_CORNER;
    SawTile* tile = HaveTile(position);
    if (!tile) tile = &CreateTile(position);
    // Show clears the placed flag, so calling it on a bought tile would have it charged again.
    if (!tile->placed()) tile->Show();
    tile->AddPath(m_newPath);
    tile->Init(canBePlaced);
    m_segmentTiles.emplace_back(tile);
  }
}

SawTile* SawTilesManager::HaveTile(Vec2 position) const {
  const auto found =
      std::ranges::find_if(m_tiles, [=](const auto& tile) { return Coincide(tile->Position(), position); });
  return found != m_tiles.end() ? found->get() : nullptr;
}

SawTile& SawTilesManager::CreateTile(Vec2 position) {
  return *m_tiles.emplace_back(m_tile.Instantiate(position, m_tilesTransform.get()).Get<SawTile>());
}

void SawTilesManager::DestroySegmentTiles() {
  for (const Ref<SawTile>& tile : std::exchange(m_segmentTiles, {})) {
    // An unbought tile goes back to the hidden stock, and Hide takes it off its tracks.
    if (!tile->placed()) {
      tile->Hide();
      continue;
    }
    // A tile of another track that the segment only passed over must not wait for this one to be sold.
    if (!Has(m_newPath->tiles, tile)) tile->RemovePath(m_newPath);
    // Clears the green or red that JudgeSegment put on a bought tile.
    tile->RestoreAlpha(true);
  }
}

SawTiles SawTilesManager::TilesBeingLaid() const {
  SawTiles laid = m_newPath->tiles;
  // The segment starts on the last bought tile, which must not be listed twice: 4 bought tiles and
  // a segment of 3 make 6.
  const bool sharesFirst = !laid.empty() && !m_segmentTiles.empty();
  laid.insert(laid.end(), m_segmentTiles.begin() + (sharesFirst ? 1 : 0), m_segmentTiles.end());
  return laid;
}

// A tile shows the connections of all its tracks. Returns whether any tile looks different now.
bool SawTilesManager::UpdateConnections() {
  std::vector<SawTiles> tracks{TilesBeingLaid()};
  for (const SawPathCollider& track : m_tracks) tracks.push_back(track.tiles());

  // All tiles are reset before any is connected. Doing it track by track would wipe the sides that
  // a shared tile got from an earlier track.
  for (const SawTiles& tiles : tracks) {
    for (const Ref<SawTile>& tile : tiles) tile->ResetDirections();
  }
  for (const SawTiles& tiles : tracks) {
    for (std::size_t i = 1; i < tiles.size(); ++i) {
      // ConnectTo opens a side of one tile only, so each pair is joined from both ends.
      tiles[i]->ConnectTo(*tiles[i - 1]);
      tiles[i - 1]->ConnectTo(*tiles[i]);
    }
  }
  bool changed = false;
  for (const SawTiles& tiles : tracks) {
    // The |= runs UpdateTile on every entry. A tile on two tracks comes up twice and reports its
    // change the first time, which the sum keeps.
    for (const Ref<SawTile>& tile : tiles) changed |= tile->UpdateTile();
  }
  return changed;
}

// -- Buying

int SawTilesManager::currentPrice() const {
  const auto isNew = [](const auto& tile) { return !tile->placed(); };
  // Of 5 tiles with 2 already bought, 3 are charged, which makes 30.
  return SawTile::PRICE * static_cast<int>(std::ranges::count_if(m_segmentTiles, isNew));
}

bool SawTilesManager::CanPay() const { return GameMode::GetInSandbox() || PlayerMoney::CanBuy(currentPrice()); }

// Shows the price, and tints the segment and its node by whether it can be bought there.
void SawTilesManager::JudgeSegment(const SawTiles& laid) {
  PlacementGrid& grid = PlacementGrid::instance();
  if (currentPrice() > 0) grid.priceTag().Show(currentPrice());

  const bool affordable = CanPay();
  // The boxes cover the whole track so far, not just the new segment.
  const bool blocked = grid.CheckCollisionWithSawPathCollider(SawPathCollider(m_newPath, laid).boxes());
  // Over an obstacle, tiles that are already bought keep the free tint, and the new ones turn red.
  for (const Ref<SawTile>& tile : m_segmentTiles) tile->SetCanBePlaced(affordable && (!blocked || tile->placed()));
  m_canPlaceSegment = affordable && !blocked;
  if (!m_canPlaceSegment) m_pathNodes.back()->Get<GridElement>().SetCanBePlaced(false);
}

void SawTilesManager::BuildSegment(SawPathNodePlacer& placer) {
  // The first node has no segment yet, and the check for an empty list lets it stand although it
  // costs nothing.
  const bool addsNothing = !m_segmentTiles.empty() && currentPrice() == 0 && !m_wasAnyTileTypeChanges;
  const bool affordable = CanPay();
  if (!affordable) UISounds::NoMoney();
  if (addsNothing || !affordable) return PlacementGrid::instance().DeleteObject(placer.object());

  // The price counts unplaced tiles, so it must be taken before they are placed below.
  if (!GameMode::GetInSandbox()) PlayerMoney::Buy(currentPrice());
  UISounds::PlayPlaceWeapon();
  // TilesBeingLaid reads m_segmentTiles, so the joined list has to be stored before the next line
  // empties it.
  m_newPath->tiles = TilesBeingLaid();
  for (const Ref<SawTile>& tile : std::exchange(m_segmentTiles, {})) tile->Place();
}

void SawTilesManager::CompletePath() {
  m_pathIndicator->Hide();
  m_inBuilding = false;
  UISounds::PlayPlaceWeapon();
  // What follows the node in hand was not bought, so it goes before the track is filed.
  DestroySegmentTiles();
  UpdateConnections();
  // Three nodes are two put down, with one bought segment between them, and the one in hand.
  if (m_pathNodes.size() >= FEWEST_NODES) m_tracks.emplace_back(m_newPath, m_newPath->tiles);

  // The list is emptied first, so that a node removed during the loop cannot change what is being
  // iterated.
  for (const auto& node : std::exchange(m_pathNodes, {})) PlacementGrid::instance().DeleteObject(node->object());
  m_currNodeIndex = 1;
  // A new object, because the filed track and its tiles go on sharing the old one.
  m_newPath = std::make_shared<SawPath>();
}

}  // namespace zorvath
