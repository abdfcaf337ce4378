/*
 * Builds small graphs from points and joins, and checks the cheapest routes, the tours and what
 * removing a node leaves behind. Nodes are numbered from 0 in the order added.
 */
#include "game/weapons/environment/saw_tracks/sparse_graph.h"

#include "support/engine_test.h"

namespace zorvath {
namespace {

using Route = SparseGraph::Route;

class SparseGraphTest : public EngineTest {
 protected:
  void AddNodes(std::initializer_list<Vec2> points) {
    for (const Vec2 point : points) {
      Object& place = Object::Create("node");
      place.SetPosition(point);
      m_graph.AddNode(place);
    }
  }
  void Join(std::initializer_list<std::pair<int, int>> pairs, bool bothWays) {
    for (const auto& [from, to] : pairs) {
      const float length = Distance(m_graph.PositionOf(from), m_graph.PositionOf(to));
      m_graph.AddEdge({from, to, length});
      if (bothWays) m_graph.AddEdge({to, from, length});
    }
  }

  SparseGraph m_graph;
};

TEST_F(SparseGraphTest, FindsTheCheapestWayOrNone) {
  AddNodes({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 4}});
  Join({{0, 1}, {1, 2}, {2, 3}, {0, 4}, {4, 3}}, false);
  m_graph.AddEdge({0, 2, 50});
  // A second edge between the same nodes is refused, as is one to the missing node 9, so the count
  // stays at six. Had the zero cost replaced the 50, the cheapest route would be through 2 alone.
  m_graph.AddEdge({0, 2, 0});
  m_graph.AddEdge({0, 9, 1});
  EXPECT_EQ(m_graph.NumEdges(), 6);
  // Routes leave out both ends, so direct neighbours give an empty route, just like an unreachable
  // node.
  EXPECT_EQ(m_graph.GetSearchDijkstraPath(0, 3), Route({1, 2}));
  for (const auto& [from, to] : {std::pair{0, 1}, {0, 0}, {3, 0}}) {
    EXPECT_EQ(m_graph.GetSearchDijkstraPath(from, to), Route()) << from << " to " << to;
  }
  EXPECT_EQ(m_graph.FindClosestPointOnEdge({2.5f, -1}), Vec2(2.5f, 0));

  // The removed node keeps its slot, so the other numbers stay valid. The way through 4 costs
  // about 8.6, against 51 through 2.
  m_graph.RemoveNodeAndEdges(1);
  EXPECT_EQ(m_graph.NumNodes(), 5);
  EXPECT_EQ(m_graph.NumNodesConnectedToNode(0), 4);
  EXPECT_EQ(m_graph.GetSearchDijkstraPath(0, 3), Route({4}));
}

TEST_F(SparseGraphTest, ToursComeBackOutOfDeadEnds) {
  AddNodes({{0, 0}, {1, 0}, {2, 0}, {1, 1}});
  Join({{0, 1}, {1, 2}, {1, 3}}, true);
  EXPECT_EQ(m_graph.BuildRoad({-1, 0}), Route({0, 1, 3, 1, 2, 1}));

  const Route walk = m_graph.BuildRoad2({-1, 0});
  ASSERT_EQ(std::set(walk.begin(), walk.end()).size(), 4u);
  EXPECT_TRUE(walk.front() == 0 && walk.back() == 0);
  for (std::size_t i = 1; i < walk.size(); ++i) EXPECT_TRUE(m_graph.GetEdge(walk[i - 1], walk[i]));
}

TEST_F(SparseGraphTest, TheSearchForAClosedWalkEndsWhenThereIsNone) {
  AddNodes({{0, 0}, {1, 0}, {2, 0}, {1, 1}});
  // Nothing leads back to 0, while 1, 2 and 3 form a ring that a careless search could circle for
  // ever.
  Join({{0, 1}}, false);
  Join({{1, 2}, {2, 3}, {3, 1}}, true);
  EXPECT_EQ(m_graph.BuildRoad2({0, 0}), Route());
}

}  // namespace
}  // namespace zorvath
