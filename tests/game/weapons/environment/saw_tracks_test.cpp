/*
 * Lays saw tracks through the placement grid as a player would, with simulated mouse moves and
 * node drops, and then checks the tiles, prices, saved records, moving weapons and drawing orders
 * that result. Hold previews a segment, Drop tries to buy it, and Lay chains drops and completes
 * the path. PutOnTrack then attaches a weapon to a finished track. The editor and the grid are
 * singletons, so the helpers take cells rather than objects and look the tiles up again on each
 * call.
 */
#include "engine/physics/body.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "game/core/game.h"
#include "game/grid/circle_progressor.h"
#include "game/grid/placement_grid.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/environment/saw_tracks/saw_tile.h"
#include "game/weapons/environment/saw_tracks/saw_tiles_manager.h"
#include "game/weapons/lab/hook/hook.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

constexpr int NODE_PRICE = 10;

// Tracks are laid in the dungeon, which charges for them. Cells count tiles from a spot right of the door.
class SawTracks : public WeaponTest {
 protected:
  SawTracks() { Run("menu\nmode 4\nmoney 2000"); }

  static SawTilesManager& Editor() { return SawTilesManager::instance(); }
  static PlacementGrid& Grid() { return PlacementGrid::instance(); }
  static Vec2 Centre(Vec2 cell) { return Vec2(2.8f, -2) + cell * SawTile::SIZE; }
  // The pointer may be to an inactive tile: a segment that has moved away leaves its tiles
  // findable but switched off, and tests tell the two apart through IsActive.
  static SawTile* TileAt(Vec2 cell) { return Editor().HaveTile(Centre(cell) + Vec2(-0.4f, 0.4f)); }
  static const SawPathCollider& Track(std::size_t index) { return Editor().GetPathColliders().at(index); }
  static bool InRing(const Drawable& drawable) { return drawable.object().TryGetAbove<CircleProgressor>(); }

  void Hold(Vec2 cell) {
    Grid().CreateObject(SAW_PATH_NODE_PLACER);
    Run(Format("mouse move {} {}\nframes 2", Centre(cell).x, Centre(cell).y));
  }
  void Drop(Vec2 cell) {
    Hold(cell);
    Grid().DropCurrObject(false);
    RunFrames(1);
  }
  // As a player does, it finishes with the next node in hand.
  void Lay(std::initializer_list<Vec2> cells) {
    for (const Vec2 cell : cells) Drop(cell);
    // CompletePath is called with a spare node held over the last cell, and the mouse then moves
    // well away so that later clicks and holds start clear of the track.
    Hold(*std::rbegin(cells));
    Editor().CompletePath();
    Run("mouse move -5 0\nframes 4");
  }
  MovableByPath& PutOnTrack(WeaponType type, Vec2 cell, std::size_t track = 0) {
    auto& weapon = Place(type, "centre", Centre(cell)).Get<MovableByPath>();
    // The weapon is shifted by the gap between its own centre and the nearest point of the path,
    // which puts its centre on the track even if its object's origin lies elsewhere. Place must
    // come after the shift, since it acts on the position reached here.
    weapon.object().Move(Editor().FindClosestPointOnPath(Track(track).path(), weapon) - weapon.GetCenterPos());
    weapon.Place();
    return weapon;
  }
  void RightClick(Vec2 cell) {
    Run(Format("mouse move {} {}\nframes 1\nmouse down right\nframes 1\nmouse up right\nframes 1", Centre(cell).x,
               Centre(cell).y));
  }
};

TEST_F(SawTracks, AnLOfTilesFollowsTheNodeAndIsBoughtWithIt) {
  Drop({0, 0});
  // The L runs along the longer axis first. From (0,0) to (1,4) it climbs four cells and turns at
  // (0,4); to (3,1) it goes right first and turns at (3,0). That second run covers five cells,
  // which cost 50 together.
  Hold({1, 4});
  EXPECT_EQ(TileAt({0, 4})->sides(), SawTile::DOWN | SawTile::RIGHT);
  Hold({3, 1});
  EXPECT_FALSE(TileAt({0, 4})->object().IsActive());
  EXPECT_EQ(TileAt({3, 0})->sides(), SawTile::LEFT | SawTile::UP);
  EXPECT_EQ(Editor().currentPrice(), 50);

  Drop({3, 1});
  EXPECT_EQ(Number("dollars"), 2000 - 2 * NODE_PRICE - 50);
  Drop({3, 1});
  EXPECT_EQ(Grid().GetObjects().size(), 2u) << "a node stays on the one before";
  Editor().CompletePath();
  EXPECT_TRUE(Editor().GetPathColliders().empty()) << "two nodes make a track";
  EXPECT_TRUE(TileAt({3, 1})->placed());
  EXPECT_FALSE(Grid().IsAnyWeaponCreated());
}

TEST_F(SawTracks, ASegmentIsRedOverAWeaponAndIsNeverBoughtOnCredit) {
  Place(HOOK_STATIC, "centre", Centre({2, 0}));
  Drop({0, 0});
  Hold({5, 0});
  EXPECT_FALSE(Editor().canPlaceSegment());
  // The checked tile is two cells past the hook, so the whole segment turns red and not just the
  // part that is blocked.
  EXPECT_EQ(TileAt({4, 0})->Child("center").Get<Sprite>().GetColor(), Color(1, 0, 0, 0.5f));
  Hold({0, 4});
  EXPECT_TRUE(Editor().canPlaceSegment());

  // The five tiles up to (0,4) cost 50, so 49 dollars is one short. The drop must then take
  // nothing, neither for the node nor for some of the tiles.
  Run("money 49");
  Drop({0, 4});
  EXPECT_EQ(Number("dollars"), 49);
  EXPECT_FALSE(TileAt({0, 2})->object().IsActive());
}

TEST_F(SawTracks, ARightClickSellsATrackWithItsSawsButNotTheTilesThatItShares) {
  Lay({{0, 2}, {4, 2}});
  // On its way the second track passes over a tile of the first that it does not keep.
  Drop({2, 0});
  // This preview turns at (2,2), a cell of the first track, and goes on to (3,2). Moving on to
  // (2,4) drops the turn, but must leave the first track's own links on both cells intact.
  Hold({3, 2});
  Lay({{2, 4}, {3, 4}});
  EXPECT_EQ(Track(0).boxes().size(), 1u);
  EXPECT_EQ(Track(1).boxes().size(), 2u);
  EXPECT_EQ(TileAt({2, 2})->connectionsCount(), 4);

  const Ref<MovableByPath> saw = PutOnTrack(SAW_DUNGEON, {0, 2});
  const double dollars = Number("dollars");
  RightClick({4, 2});
  EXPECT_FALSE(saw);
  // The first track has five tiles, but (2,2) also carries the second track, so four are refunded
  // along with the price of the saw. The shared tile keeps just its upward and downward links.
  EXPECT_EQ(Number("dollars"), dollars + 4 * SawTile::PRICE + PlacementGrid::GetCost(SAW_DUNGEON));
  EXPECT_EQ(TileAt({2, 2})->sides(), SawTile::UP | SawTile::DOWN);
}

TEST_F(SawTracks, RecordsBringTracksBackAndKeepTheirIdsFromBeingUsedAgain) {
  Lay({{0, 0}, {3, 1}, {0, 0}});
  SawTilesManagerSerializable save = Editor().ToSerializable();
  const double dollars = Number("dollars");
  Editor().DestroyAllTiles();
  // The way out takes (0,0) to (3,0) and (3,1), five cells. The way back goes left along row 1 and
  // adds (2,1), (1,1) and (0,1), which makes eight.
  EXPECT_EQ(Number("dollars"), dollars + 8 * SawTile::PRICE);

  // Resetting the counters imitates a fresh start. Load must raise them above every id in the
  // records, or the next tile or path would be given an id already in use.
  SawTile::NEXT_ID = SawPath::NEXT_ID = 1;
  Editor().Load(save);
  EXPECT_EQ(Editor().ToSerializable(), save);
  EXPECT_EQ(TileAt({0, 0})->sides(), SawTile::UP | SawTile::RIGHT);
  EXPECT_GT(SawPath::NEXT_ID, save.paths.at(0).id);
  EXPECT_GT(SawTile::NEXT_ID, std::ranges::max(save.tiles, {}, &SawTileSerializable::id).id);
}

TEST_F(SawTracks, AWeaponTurnsBackOnAnOpenTrackAndLoopsAClosedOne) {
  Lay({{0, 0}, {2, 0}});
  Lay({{0, 3}, {1, 3}, {1, 4}, {0, 4}, {0, 3}});
  MovableByPath& open = PutOnTrack(HOOK_STATIC, {0, 0});
  MovableByPath& closed = PutOnTrack(HOOK_STATIC, {0, 3}, 1);
  // Both weapons cover one cell in 24 frames. The open track turns back at (2,0) and again at
  // (0,0), while the closed one goes round its four corners and passes (0,3) on the fourth stop.
  const std::pair<Vec2, Vec2> stops[] = {{{1, 0}, {1, 3}}, {{2, 0}, {1, 4}}, {{1, 0}, {0, 4}},
                                         {{0, 0}, {0, 3}}, {{1, 0}, {1, 3}}, {{2, 0}, {1, 4}}};
  Run("play");
  for (const auto& [onOpen, onClosed] : stops) {
    Run("frames 24");
    EXPECT_LT(Distance(open.rigidbody().Position(), Centre(onOpen)), 0.2f);
    EXPECT_LT(Distance(closed.rigidbody().Position(), Centre(onClosed)), 0.2f);
  }
  Run("stop");
  EXPECT_LT(Distance(open.rigidbody().Position(), Centre({0, 0})), 0.001f);
}

// Every sprite rises by one amount, a step of the bands, and the ammunition rings go over the whole band. Its other
// pictures, the sparks and the reach, keep their orders: they are on the effects' layer, whose order they would jump.
TEST_F(SawTracks, AWeaponPutOnATrackRisesIntoItsBandAtTheNextPhysicsStep) {
  Lay({{0, 0}, {2, 0}});
  MovableByPath& saw = PutOnTrack(SAW_DUNGEON, {1, 0});
  // The orders are noted before any frame runs, because the rise happens during the next one.
  std::vector<std::pair<const Drawable*, int>> before;
  for (const Drawable* drawable : saw.object().GetAllBelow<Drawable>())
    before.emplace_back(drawable, drawable->Order());
  const auto isSprite = [](const Drawable& drawable) { return dynamic_cast<const Sprite*>(&drawable); };
  RunFrames(1);
  const auto sprite =
      std::ranges::find_if(before, [&](const auto& entry) { return isSprite(*entry.first) && !InRing(*entry.first); });
  ASSERT_NE(sprite, before.end());
  // One sprite outside the rings gives the rise against which all the others are measured. It is
  // 200 plus a whole number of bands of 45, for example 290 for two bands up.
  const int rise = sprite->first->Order() - sprite->second;
  EXPECT_GE(rise, 200);
  EXPECT_EQ((rise - 200) % 45, 0);
  int rings = 0, others = 0;
  for (const auto& [drawable, order] : before) {
    if (InRing(*drawable)) {
      ++rings;
      EXPECT_EQ(drawable->Order(), rise + 45) << drawable->object().Path();
    } else if (isSprite(*drawable)) {
      EXPECT_EQ(drawable->Order(), order + rise) << drawable->object().Path();
    } else {
      ++others;
      EXPECT_EQ(drawable->Order(), order) << drawable->object().Path();
    }
  }
  // Without these counts the loop would pass even if the saw had no rings or no other pictures to
  // check.
  EXPECT_GT(rings, 0);
  EXPECT_GT(others, 0);
}

// Raised into its band, a weapon that is picked up still shows its ammunition over all of its pictures, whatever its
// band.
TEST_F(SawTracks, AWeaponTakenOffATrackKeepsItsRingsInFront) {
  Lay({{0, 0}, {6, 0}});
  for (const WeaponType type : {SAW, SAW_DUNGEON, SAW, SAW, HOOK_STATIC, SAW}) {
    SCOPED_TRACE(EnumName(type));
    MovableByPath& weapon = PutOnTrack(type, {3, 0});
    RunFrames(1);
    Grid().PickUp(weapon.Get<GridElement>());
    int front = std::numeric_limits<int>::min(), rings = std::numeric_limits<int>::max();
    for (const Drawable* drawable : weapon.object().GetAllBelow<Drawable>()) {
      // Only drawables on the layer of the weapon in hand are compared, the highest of the
      // pictures against the lowest of the rings.
      if (drawable->GetSortingLayer() != SortingLayer("SelectedWeapon")) continue;
      if (InRing(*drawable)) {
        rings = std::min(rings, drawable->Order());
      } else {
        front = std::max(front, drawable->Order());
      }
    }
    EXPECT_LT(front, rings);
    Grid().DropCurrObject(false);
    Grid().DeleteObjectsOfType(type);
    RunFrames(1);
  }
}

// A hook in hand is drawn as off its track, and rises again once it is back on one. A saw keeps its band in hand.
TEST_F(SawTracks, AHookInHandLeavesItsBandAndASawKeepsIt) {
  Lay({{0, 0}, {6, 0}});
  for (const auto& [type, keepsBand] : {std::pair{HOOK_STATIC, false}, std::pair{SAW, true}}) {
    SCOPED_TRACE(EnumName(type));
    MovableByPath& weapon = PutOnTrack(type, {3, 0});
    const auto orders = [&weapon] {
      std::vector<int> orders;
      for (const Sprite* sprite : weapon.object().GetAllBelow<Sprite>()) {
        if (!InRing(*sprite)) orders.push_back(sprite->Order());
      }
      return orders;
    };
    const std::vector<int> own = orders();
    RunFrames(1);
    const std::vector<int> raised = orders();
    // If the weapon had not risen, the comparisons after this would prove nothing, so the test
    // stops here.
    ASSERT_NE(raised, own);
    Grid().PickUp(weapon.Get<GridElement>());
    EXPECT_EQ(orders(), keepsBand ? raised : own);
    Grid().DropCurrObject(false);
    RunFrames(1);
    EXPECT_EQ(orders(), raised);
    Grid().DeleteObjectsOfType(type);
    RunFrames(1);
  }
}

TEST_F(SawTracks, ATrackThatGoesNowhereDrivesNothing) {
  Lay({{0, 0}, {2, 0}});
  MovableByPath& saw = PutOnTrack(SAW_DUNGEON, {1, 0});
  // Three copies of one tile give a path that has steps but no length, and so no direction to
  // drive in. The velocity must come out as exactly zero.
  saw.path()->tiles.assign(3, TileAt({1, 0}));
  Run("play\nseconds 1");
  EXPECT_EQ(saw.rigidbody().Velocity(), Vec2());
}

TEST_F(SawTracks, AMovingHookTakesTheDummyOffAnother) {
  Lay({{0, 4}, {5, 4}});
  PutOnTrack(HOOK_STATIC, {0, 4});
  Hook& still = Place(HOOK_STATIC, "centre", Centre({3, 6})).Get<Hook>();
  Run("play\nframes 2");
  Ragdoll& dummy = *Game::instance().GetRagdoll();
  dummy.SetPosition(still.GetCenterPos() - Vec2(0.6f, 0));
  Run("frames 2");
  ASSERT_TRUE(dummy.mainBody().m_hooked);
  // The moving hook comes along row 4, below the still one at row 6, and takes over the dummy
  // hanging there. The last check makes sure that its joints hold through the handover.
  RunUntil([&] { return dummy.m_isOnMovingHook; }, "the handover");
  EXPECT_TRUE(still.isHooking());
  EXPECT_FALSE(dummy.mainBody().m_hooked);
  Run("seconds 1");
  EXPECT_LT(Number("dummy.gap"), 0.1);
}

}  // namespace
}  // namespace zorvath
