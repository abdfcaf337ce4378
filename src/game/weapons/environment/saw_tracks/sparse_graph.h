#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace zorvath {

class Object;

// Leads one way only.
struct GraphEdge {
  int from = 0, to = 0;
  float cost = 0;
};

// A small graph of routes between objects of the scene. A node's id is its slot, and stays taken after its removal.
class SparseGraph {
 public:
  static constexpr int INVALID_NODE_ID = -1;
  using Route = std::vector<int>;

  // Returns the node's id. It lies wherever the object is.
  int AddNode(Object& place);
  // Ignored unless both nodes are present, and no edge leads from the one to the other yet.
  void AddEdge(const GraphEdge& edge);
  // Those that leave the node, and those that lead to it.
  void RemoveEdges(int id);
  void RemoveNodeAndEdges(int id);

  bool IsPresent(int id) const;
  bool IsEmpty() const { return m_nodes.empty(); }
  // Slots, with those of removed nodes.
  int NumNodes() const { return static_cast<int>(m_nodes.size()); }
  int NumEdges() const;
  Vec2 PositionOf(int id) const;
  // In the order in which they were added.
  const std::vector<GraphEdge>& GetEdges(int from) const { return At(from).edges; }
  const GraphEdge* GetEdge(int from, int to) const;

  // Of all nodes and edges. An empty graph gives the point back.
  Vec2 FindClosestPointOnEdge(Vec2 point) const;
  // The nodes between the two on the cheapest way, by A*. None when there is no way.
  Route GetSearchDijkstraPath(int source, int target) const;
  // It counts itself.
  int NumNodesConnectedToNode(int start) const;

  // Both start at the node nearest to the point, and visit every node that can be reached from there.
  // A depth-first tour, which ends one step short of its start.
  Route BuildRoad(Vec2 startPos) const;
  // A closed walk with few repeats, by best-first search. Empty when none is found in reasonable time.
  Route BuildRoad2(Vec2 startPos) const;

 private:
  struct NavGraphNode {
    // Null once it is removed.
    Ref<Object> place;
    std::vector<GraphEdge> edges;
  };

  const NavGraphNode& At(int id) const { return m_nodes.at(static_cast<std::size_t>(id)); }
  NavGraphNode& At(int id) { return m_nodes.at(static_cast<std::size_t>(id)); }
  int NearestNode(Vec2 point) const;
  Route DepthFirstOrder(int start) const;

  std::vector<NavGraphNode> m_nodes;
};

}  // namespace zorvath
