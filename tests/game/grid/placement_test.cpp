/*
 * Checks where a weapon may stand and how it gets there. MoveCurrObject takes a finger position,
 * picks a zone, snaps and turns the weapon in hand, and returns whether the spot is allowed. The
 * zone depends on the one the weapon was in before, so the order of moves matters within a test.
 * Further tests cover the block as a parent of other weapons, the sorting layers while a weapon is
 * lifted, saw tracks and selection by stick.
 */
#include <algorithm>

#include "engine/render/sprite.h"
#include "game/grid/building_test.h"
#include "game/grid/circle_progressor.h"
#include "game/grid/grid_selection.h"
#include "game/grid/placement_zones.h"

namespace zorvath {
namespace {

using Placing = BuildingTest;

void ExpectAt(const Object& object, Vec2 position) {
  EXPECT_NEAR(object.Position().x, position.x, 1e-4);
  EXPECT_NEAR(object.Position().y, position.y, 1e-4);
}

TEST(Snapping, ExactHalvesGoToTheEvenCell) {
  // The cell is 0.05, so 0.125 is 2.5 cells and goes down to 2, while 0.375 is 7.5 cells and goes
  // up to 8. Below, 2 / 0.8 = 2.5 likewise gives 2 cells, or 1.6, but 3 / 0.8 = 3.75 is no half
  // and simply rounds to 4, or 3.2.
  EXPECT_EQ(SnapToGrid({0.125f, 0.375f}, GridElement::CELL_SIZE), Vec2(0.1f, 0.4f));
  EXPECT_EQ(SnapToGrid({2, 3}, 0.8f), Vec2(1.6f, 3.2f));
}

TEST_F(Placing, AWeaponSnapsToEachZoneFacingIntoTheRoom) {
  struct Case {
    Vec2 finger;
    Placement placement;
    Vec2 origin;
    float angle, scaleX;
  };
  UseBoxFor(SAW, 30, 20);
  GridElement& saw = *grid().CreateObject(SAW);
  // One saw runs through the whole table, so each row starts from the zone of the row before;
  // reordering rows can change the expected results. The box takes 20 cells, or 1.0, along a
  // surface: on the left wall a finger at y 1 puts the origin half of that higher, at 1.5. In the
  // corner the floor origin stops at -9.2, which is 0.4 from the wall's -9.6.
  for (const auto& [finger, placement, origin, angle, scaleX] : {
           Case{{-9, 1}, PLACEMENT_L_WALL, {-9.6f, 1.5f}, 0, 1},
           Case{{12, 1}, PLACEMENT_R_WALL, {9.6f, 1.5f}, 0, -1},
           Case{{3, -4}, PLACEMENT_FLOOR, {2.5f, -4.55f}, 90, 1},
           // Slid along the floor into the corner, which it keeps clear of.
           Case{{-9.5f, -4.4f}, PLACEMENT_FLOOR, {-9.2f, -4.55f}, 90, 1},
           Case{{4, 3.9f}, PLACEMENT_CEILING, {4.5f, 4.05f}, -90, 1},
           Case{{-4.02f, 0.03f}, PLACEMENT_CENTER, {-4.5f, 0.55f}, 0, 1},
           // From the centre, the same corner is the wall's.
           Case{{-9.5f, -4.4f}, PLACEMENT_L_WALL, {-9.6f, -3.15f}, 0, 1},
           Case{{-9.5f, 4}, PLACEMENT_L_WALL, {-9.6f, 3.6f}, 0, 1},
       }) {
    SCOPED_TRACE(Format("finger at {} {}", finger.x, finger.y));
    EXPECT_TRUE(grid().MoveCurrObject(finger));
    EXPECT_EQ(saw.GetMyPlacement(), placement);
    ExpectAt(saw.object(), origin);
    EXPECT_EQ(saw.object().Angle(), angle);
    EXPECT_EQ(saw.object().LocalScale().x, scaleX);
  }
}

TEST_F(Placing, FromTheFloorAWeaponReachesAWallOnlyByWayOfNoZone) {
  UseBoxFor(SAW, 30, 20);
  const GridElement& saw = *grid().CreateObject(SAW);
  EXPECT_TRUE(grid().MoveCurrObject({3, -4}));
  EXPECT_TRUE(grid().MoveCurrObject({-9.5f, -4.4f}));
  EXPECT_EQ(saw.GetMyPlacement(), PLACEMENT_FLOOR);
  // The finger is at the same point in both calls, yet the results differ: the first only takes
  // the weapon off the floor, leaving it in no zone, and the second can then choose the wall.
  EXPECT_FALSE(grid().MoveCurrObject({-9.5f, -3}));
  EXPECT_EQ(saw.GetMyPlacement(), PLACEMENT_NONE);
  EXPECT_TRUE(grid().MoveCurrObject({-9.5f, -3}));
  EXPECT_EQ(saw.GetMyPlacement(), PLACEMENT_L_WALL);
}

TEST_F(Placing, OnlyTheWeaponsOwnZonesAndFreeSpotsAreGreen) {
  struct Case {
    int type;
    Vec2 finger;
    bool green;
  };
  for (int type : {GUN, SAW, AXE, SPICKE}) UseBoxFor(type);
  Run("place 9 centre 5 0");
  // The standing axe is 1.0 wide and covers x from 4.5 to 5.5. At 5.9 the moved one would begin at
  // 5.4 and overlap it; at 6 it begins at 5.5, and touching edges are allowed.
  for (const auto& [type, finger, green] : {
           Case{GUN, {3, -4.5f}, false},
           Case{GUN, {3, -1}, false},
           Case{AXE, {-9.2f, 0}, false},
           Case{AXE, {0, 2}, false},  // the doorway
           Case{AXE, {0, -2}, true},
           Case{AXE, {5.9f, 0}, false},
           Case{AXE, {6, 0}, true},
           Case{SAW, {0, 4}, false},  // over the door, which binds what may also stand in the centre
           Case{SPICKE, {0, 4}, true},
       }) {
    grid().CreateObject(type);
    EXPECT_EQ(grid().MoveCurrObject(finger), green) << type << " at " << finger.x << " " << finger.y;
  }
}

TEST_F(Placing, TheDesertHasNoWallsOrCeiling) {
  Run("menu\nmode 3");
  UseBoxFor(TELEPORT);
  grid().CreateObject(TELEPORT);
  EXPECT_FALSE(grid().MoveCurrObject({-9.6f, 0}));
  EXPECT_FALSE(grid().MoveCurrObject({4, 4}));
  // The floor still takes the teleport, so the refusals above come from the zones and not from the
  // weapon or its price.
  EXPECT_TRUE(grid().MoveCurrObject({4, -4.5f}));
}

TEST_F(Placing, TheBlockCarriesItsWeaponsAndTakesThemAlongWhenSold) {
  for (int type : {GUN, BLOCK}) UseBoxFor(type);
  // The gun is older than the block that it ends up on.
  Run("place 6 left -9.6 0\nplace 11 centre -5 0\ndrag -9.2 0 -5.8 0");
  const GridElement& gun = *grid().FindWeapon(GUN);
  EXPECT_EQ(gun.GetMyPlacement(), PLACEMENT_BLOCK_LEFT);
  Run("place 6 block -4.2 0");
  EXPECT_THROW(Run("place 6 block -4.2 0"), Error) << "the side is taken";
  EXPECT_THROW(Run("place 6 block -5 0.8"), Error) << "the top needs the upgrade";

  Run("drag -5 0 5 -1");
  // The gun keeps its offset of (-0.25, 0.5) from the block's centre: (5, -1) gives (4.75, -0.5),
  // and after the move to (7, 0) it gives (6.75, 0.5).
  ExpectAt(gun.object(), {4.75f, -0.5f});
  grid().PickUp(*grid().GetBlock());
  EXPECT_FALSE(grid().MoveCurrObject({8.3f, 0})) << "the right gun would be in the wall";
  EXPECT_TRUE(grid().MoveCurrObject({7, 0}));
  grid().DropCurrObject(false);

  const std::vector<StoredWeapon> room = grid().StoreObjects();
  grid().DoCLearAllSilent();
  // The first gun was made before the block, yet after restoring it must be the block's child
  // again, not just stand at the same point.
  for (const StoredWeapon& stored : room) grid().RestoreObject(stored);
  EXPECT_EQ(grid().FindWeapon(GUN)->object().Parent(), &grid().GetBlock()->object());
  ExpectAt(grid().FindWeapon(GUN)->object(), {6.75f, 0.5f});

  grid().DeleteObjectsOfType(BLOCK);
  EXPECT_EQ(Count(), 0);
  // Selling the block refunds both guns too; otherwise their price would still show as spent.
  EXPECT_EQ(Spent(), 0);
}

// Only the front layers' pictures are lifted by 300, so that they stay in front of the back layers' once all share one.
// A ring rises by its weapon's own measure, or stays; anything else that draws keeps its layer. The hand's and the
// rocket launcher's show their ammunition on the front layer, and rise as its pictures do.
TEST_F(Placing, ADraggedWeaponsPicturesShareOneLayerInTheirOwnOrder) {
  struct Case {
    const char* place;
    int type;
    // Empty means that the ring keeps its layer and order; 0 means that it moves to the shared
    // layer with its order unchanged.
    std::optional<int> ringLift;
  };
  const auto isFront = [](SortingLayer layer) { return layer == "Weapons1Front" || layer == "WeaponsDungeonFront"; };
  for (const auto& [place, type, ringLift] : {
           Case{"place 8 left -9.6 0", TELEPORT, 0},
           Case{"place 6 right 9.6 2", GUN, 100},
           Case{"place 10 centre 5 0", SAW, 300},
           Case{"place 49 centre -4 2", TRAP, std::nullopt},
           Case{"place 53 left -9.6 -2", HAND, 300},
           Case{"place 15 right 9.6 -2", ROCKET, 300},
       }) {
    SCOPED_TRACE(place);
    Run(place);
    GridElement& weapon = *grid().FindWeapon(type);
    struct Standing {
      Drawable* drawable;
      SortingLayer layer, lifted;
      int order, liftedOrder;
    };
    // Layers and orders are noted before the pick-up, because afterwards the weapon's drawables no
    // longer show where they came from. The same list then serves as the expectation for both
    // lifting and dropping.
    std::vector<Standing> standing;
    for (Drawable* drawable : weapon.object().GetAllBelow<Drawable>()) {
      const SortingLayer layer = drawable->GetSortingLayer();
      const int order = drawable->Order();
      // This is asked before the sprite check, so a sprite below a progressor follows the ring's
      // rule. A front picture of order 5 is expected at 305, a back one of order 5 stays at 5.
      if (drawable->object().TryGetAbove<CircleProgressor>()) {
        standing.push_back({drawable, layer, ringLift ? "SelectedWeapon" : layer, order, order + ringLift.value_or(0)});
      } else if (dynamic_cast<Sprite*>(drawable)) {
        standing.push_back({drawable, layer, "SelectedWeapon", order, order + (isFront(layer) ? 300 : 0)});
      } else {
        standing.push_back({drawable, layer, layer, order, order});
      }
    }
    ASSERT_TRUE(std::ranges::any_of(standing, [](const Standing& s) { return s.layer == SortingLayer("FX"); }));

    grid().PickUp(weapon);
    for (const auto& [drawable, layer, lifted, order, liftedOrder] : standing) {
      EXPECT_EQ(drawable->GetSortingLayer(), lifted) << drawable->object().Name() << " on " << layer.Name();
      EXPECT_EQ(drawable->Order(), liftedOrder) << drawable->object().Name() << " on " << layer.Name();
    }
    grid().DropCurrObject(false);
    for (const auto& [drawable, layer, lifted, order, liftedOrder] : standing) {
      EXPECT_EQ(drawable->GetSortingLayer(), layer);
      EXPECT_EQ(drawable->Order(), order);
    }
  }
}

TEST_F(Placing, SawTracksAvoidTheDoorAndWeapons) {
  UseBoxFor(AXE);
  Run("place 9 centre 5 0");
  const auto tileAt = [](float x, float y) { return std::vector{Rect::Around({x, y}, Vec2(0.7f))}; };
  EXPECT_FALSE(grid().CheckCollisionWithSawPathCollider(tileAt(-4, 0)));
  // True means blocked. This tile reaches from y 1.25 to 1.95 at the door; the one at x 4.8
  // reaches from 4.45 to 5.15 and so overlaps the axe, whose left edge is at 4.5.
  EXPECT_TRUE(grid().CheckCollisionWithSawPathCollider(tileAt(0, 1.6f)));
  EXPECT_TRUE(grid().CheckCollisionWithSawPathCollider(tileAt(4.8f, 0)));
}

TEST_F(Placing, TheStickChoosesTheNearestWeaponInLineAndSurvivesASale) {
  UseBoxFor(AXE);
  Run("place 9 centre -6 -2\nplace 9 centre 6 -2\nplace 9 centre 2 -2");
  // A copy of the list, so the indexes below keep their meaning after one axe is sold.
  const PlacementGrid::Elements axes = grid().GetObjects();
  GridSelection& selection = grid().gamepadSelection();

  selection.SelectNextWeaponInDirection({0, 1});
  EXPECT_EQ(selection.next(), axes[0].get());
  selection.SelectNextWeaponInDirection({1, 0});
  selection.ChangeSelectedWeapon();
  // From x -6 the axe at 2 is 8 away and the one at 6 is 12 away, so the newest is chosen before
  // the older one.
  EXPECT_EQ(grid().elementUnderMouse(), axes[2].get());

  grid().DeleteObjectUnderMouse();
  selection.SelectNextWeaponInDirection({1, 0});
  // With the selected axe sold, the selection falls back to the first one, and the step to the
  // right now finds the axe at 6.
  EXPECT_EQ(selection.selected(), axes[0].get());
  EXPECT_EQ(selection.next(), axes[1].get());
}

}  // namespace
}  // namespace zorvath
