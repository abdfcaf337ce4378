/*
 * Checks that the ring's mesh is rebuilt from the two values given to SetVals, measured as the
 * angle between its first and last vertex.
 */
#include "game/grid/circle_progressor.h"

#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

using RingTest = EngineTest;

TEST_F(RingTest, TheArcSpansTheShareThatIsLeftAndAMaximumOfZeroShowsNothing) {
  Object& ring = Template("grid/ring").Instantiate();
  // 1 of 4 gives a quarter, 90 degrees; a negative share gives 0, not a backward arc.
  for (auto [left, max, degrees] : {std::tuple{5, 10, 180.f}, {1, 4, 90.f}, {3, 0, 0.f}, {-1, 4, 0.f}}) {
    ring.Get<CircleProgressor>().SetVals(left, max);
    const std::vector<Vertex>& arc = ring.Get<Mesh>().vertices();
    const float span = DeltaAngle(AngleOf(arc.front().position), AngleOf(arc.back().position));
    EXPECT_NEAR(std::abs(span), degrees, 0.01f) << left << " of " << max;
  }
}

}  // namespace
}  // namespace zorvath
