/*
 * Checks the room's solid walls by asking the physics which collider lies at a point, before and
 * after WallManager cuts, hides, moves and resets them.
 */
#include "game/grid/wall_manager.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

class WallsTest : public PlayTest {
 protected:
  static BoxCollider* WallAt(Vec2 point) {
    // Triggers on the same layer are passed over; null means an opening. The cast relies on solid
    // walls being boxes.
    const std::vector<Collider*> found = Physics::OverlapPoint(point, {"walls"});
    const auto solid = std::ranges::find(found, false, &Collider::IsTrigger);
    return solid == found.end() ? nullptr : static_cast<BoxCollider*>(*solid);
  }
};

TEST_F(WallsTest, EachMouthCutsItsOpeningAndResetUndoesEverything) {
  struct Cut {
    Placement placement;
    Vec2 mouth, from, to;
  };
  const Cut cuts[] = {{PLACEMENT_FLOOR, {-4, -4.55f}, {-3.63f, -4.5f}, {-2.05f, -4.5f}},
                      {PLACEMENT_FLOOR, {2, -4.55f}, {2.37f, -4.5f}, {3.95f, -4.5f}},
                      {PLACEMENT_CEILING, {2, 4.05f}, {0.05f, 4}, {1.85f, 4}},
                      {PLACEMENT_R_WALL, {9.6f, 1}, {9.5f, -1.1f}, {9.5f, 1}}};
  Run("skip-tutorials\nmode 2");
  // The wall is looked up anew for each cut, because the first floor cut leaves pieces and the
  // second must divide the right one.
  for (const Cut& cut : cuts) WallManager::Divide(cut.placement, cut.mouth, 2.1f, *WallAt(cut.from));
  for (const Cut& cut : cuts) {
    // Points 0.01 to either side of both ends pin each edge down: solid outside, open inside.
    const Vec2 hair = Normalized(cut.to - cut.from) * 0.01f;
    EXPECT_TRUE(WallAt(cut.from - hair) && WallAt(cut.to + hair)) << cut.placement;
    EXPECT_FALSE(WallAt(cut.from + hair) || WallAt(cut.to - hair)) << cut.placement;
  }

  WallManager::DestroyFloor();
  WallManager::HideCeiling();
  EXPECT_FALSE(WallAt({0, -4.5f}) || WallAt({-5, 4}));
  WallManager::ShowFloor();
  WallManager::MoveWalls({0, -0.3f});
  EXPECT_TRUE(WallAt({0, -4.7f}));
  EXPECT_FALSE(WallAt({0, -4.5f}));

  WallManager::Reset();
  RunFrames(1);
  for (const Cut& cut : cuts) EXPECT_TRUE(WallAt((cut.from + cut.to) / 2.f)) << cut.placement;
  // Four colliders again, so the cut pieces are gone and not merely covered.
  EXPECT_EQ(WallManager::instance().object().GetAll<BoxCollider>().size(), 4u);
}

TEST_F(WallsTest, TheDesertHasOnlyItsEndlessFloorAlsoAfterAStop) {
  Run("skip-tutorials\nmode 3\nplay\nstop");
  EXPECT_TRUE(WallAt({300, -4.5f}));
  EXPECT_FALSE(WallAt({0, 4}) || WallAt({9.5f, 0}) || WallAt({-9.5f, 0}));
}

}  // namespace
}  // namespace zorvath
