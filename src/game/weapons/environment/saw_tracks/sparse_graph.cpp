/*
 * Joins scene objects by one-way edges and works out routes over them as lists of node ids. Both
 * tours start from NearestNode: BuildRoad strings the depth-first order together with detours from
 * the A* search, while BuildRoad2 grows walks from a queue until one closes over all that
 * DepthFirstOrder can reach. Positions are read from the objects at the moment of the call, but an
 * edge keeps the cost it was given.
 */
#include "game/weapons/environment/saw_tracks/sparse_graph.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/core/geometry.h"

namespace zorvath {
namespace {

// One-way edges may allow no closed walk at all, and the search would go on for ever.
constexpr int MOST_WALKS_TRIED = 5000;
// A walk this long is not queued, so the longest that can be returned has 500 nodes: a queued 499
// and the step that closes it.
constexpr std::size_t LONGEST_WALK = 500;

// A walk in progress. New ground raises its score and a step back lowers it: 0-1-2 has 9 / 3 = 3,
// but 0-1-0 has 4 / 3, about 1.33.
struct Walk {
  explicit Walk(SparseGraph::Route route)
      : nodes(std::move(route)), distinct(static_cast<int>(std::set(nodes.begin(), nodes.end()).size())) {}

  // Rises with each new node, and falls with each repeat.
  float Efficiency() const { return static_cast<float>(distinct * distinct) / static_cast<float>(nodes.size()); }

  // Must stay above distinct, whose initialiser reads it: members are initialised in order of
  // declaration.
  SparseGraph::Route nodes;
  int distinct;
};

// A walk that beats any other jumps the queue.
void Enqueue(std::deque<Walk>& queue, Walk walk) {
  // One worse walk anywhere is enough, so the queue is not sorted: with 3 and 1.33 waiting, a 2
  // goes in ahead of the 3.
  const auto isWorse = [&walk](const Walk& other) { return other.Efficiency() < walk.Efficiency(); };
  queue.insert(std::ranges::any_of(queue, isWorse) ? queue.begin() : queue.end(), std::move(walk));
}

}  // namespace

// -- Nodes and edges

int SparseGraph::AddNode(Object& place) {
  m_nodes.push_back({place, {}});
  return NumNodes() - 1;
}

void SparseGraph::AddEdge(const GraphEdge& edge) {
  if (IsPresent(edge.from) && IsPresent(edge.to) && !GetEdge(edge.from, edge.to)) At(edge.from).edges.push_back(edge);
}

void SparseGraph::RemoveEdges(int id) {
  At(id).edges.clear();
  for (NavGraphNode& node : m_nodes) std::erase_if(node.edges, [id](const GraphEdge& edge) { return edge.to == id; });
}

void SparseGraph::RemoveNodeAndEdges(int id) {
  RemoveEdges(id);
  At(id).place = nullptr;
}

bool SparseGraph::IsPresent(int id) const { return id >= 0 && id < NumNodes() && At(id).place; }

int SparseGraph::NumEdges() const {
  std::size_t count = 0;
  for (const NavGraphNode& node : m_nodes) count += node.edges.size();
  return static_cast<int>(count);
}

Vec2 SparseGraph::PositionOf(int id) const { return At(id).place->Position(); }

// The pointer leads into the node's own vector, so adding or removing edges there can leave it
// dangling.
const GraphEdge* SparseGraph::GetEdge(int from, int to) const {
  if (!IsPresent(from)) return nullptr;
  const auto found = std::ranges::find(GetEdges(from), to, &GraphEdge::to);
  return found != GetEdges(from).end() ? &*found : nullptr;
}

// -- Searching

int SparseGraph::NearestNode(Vec2 point) const {
  int nearest = INVALID_NODE_ID;
  for (int id = 0; id < NumNodes(); ++id) {
    if (!IsPresent(id)) continue;
    // The first present node is taken because nearest is still invalid. A later one must be
    // strictly nearer, so a tie goes to the lower id.
    if (!IsPresent(nearest) || Distance(point, PositionOf(id)) < Distance(point, PositionOf(nearest))) nearest = id;
  }
  return nearest;
}

Vec2 SparseGraph::FindClosestPointOnEdge(Vec2 point) const {
  const int nearest = NearestNode(point);
  if (nearest == INVALID_NODE_ID) return point;
  Vec2 best = PositionOf(nearest);
  for (const NavGraphNode& node : m_nodes) {
    for (const GraphEdge& edge : node.edges) {
      const Vec2 onEdge = NearestPointOnLine(PositionOf(edge.from), PositionOf(edge.to), point, true);
      if (Distance(point, onEdge) < Distance(point, best)) best = onEdge;
    }
  }
  return best;
}

// An empty answer can also mean that a direct edge is the cheapest way. The result is sure to be
// cheapest as long as no edge costs less than the straight distance between its ends, since
// settled nodes are not reopened.
SparseGraph::Route SparseGraph::GetSearchDijkstraPath(int source, int target) const {
  if (!IsPresent(source) || !IsPresent(target) || source == target) return {};

  struct Arrival {
    float cost;
    int from;
  };
  std::map<int, Arrival> best{{source, {0, INVALID_NODE_ID}}};
  std::set<int> settled;
  // By estimated total cost, and among equals in order of arrival. An entry that a cheaper one overtook is passed over.
  std::multimap<float, int> frontier{{0.f, source}};
  while (!frontier.empty() && !settled.contains(target)) {
    const int id = frontier.extract(frontier.begin()).mapped();
    if (!settled.insert(id).second) continue;
    for (const GraphEdge& edge : GetEdges(id)) {
      const float cost = best.at(id).cost + edge.cost;
      if (settled.contains(edge.to) || (best.contains(edge.to) && cost >= best.at(edge.to).cost)) continue;
      best[edge.to] = {cost, id};
      frontier.emplace(cost + Distance(PositionOf(edge.to), PositionOf(target)), edge.to);
    }
  }
  if (!settled.contains(target)) return {};

  Route inner;
  // Walks back from the target: for the way 0-3-5-7 it collects 5 and 3, which the reversal turns
  // into 3, 5.
  for (int id = best.at(target).from; id != source; id = best.at(id).from) inner.push_back(id);
  std::ranges::reverse(inner);
  return inner;
}

// -- Tours

SparseGraph::Route SparseGraph::DepthFirstOrder(int start) const {
  if (!IsPresent(start)) return {};
  Route order, stack{start};
  std::set<int> seen{start};
  while (!stack.empty()) {
    order.push_back(stack.back());
    stack.pop_back();
    for (const GraphEdge& edge : GetEdges(order.back())) {
      // Marked when stacked, not when visited, so no node is stacked twice. The edge added last is
      // followed first: with edges from 0 to 1 and then 2, the order is 0, 2, 1.
      if (seen.insert(edge.to).second) stack.push_back(edge.to);
    }
  }
  return order;
}

int SparseGraph::NumNodesConnectedToNode(int start) const { return static_cast<int>(DepthFirstOrder(start).size()); }

// Example: 0 is joined both ways with 1 and 2, and the order is 0, 2, 1. No edge leads from 2 to
// 1, so approach puts 0 between them, which gives 0, 2, 0, 1.
SparseGraph::Route SparseGraph::BuildRoad(Vec2 startPos) const {
  Route route;
  const auto approach = [&](int id) {
    if (route.empty() || GetEdge(route.back(), id)) return;
    const Route between = GetSearchDijkstraPath(route.back(), id);
    route.insert(route.end(), between.begin(), between.end());
  };

  const int start = NearestNode(startPos);
  for (const int id : DepthFirstOrder(start)) {
    approach(id);
    route.push_back(id);
  }
  approach(start);
  Log::Info("saw route: -{}", fmt::to_string(fmt::join(route, "-")));
  return route;
}

SparseGraph::Route SparseGraph::BuildRoad2(Vec2 startPos) const {
  const int start = NearestNode(startPos);
  if (start == INVALID_NODE_ID) return {};
  const int reachable = NumNodesConnectedToNode(start);

  std::deque<Walk> queue{Walk({start})};
  for (int tried = 0; tried < MOST_WALKS_TRIED && !queue.empty(); ++tried) {
    const Route walked = std::move(queue.front().nodes);
    queue.pop_front();
    for (const GraphEdge& edge : GetEdges(walked.back())) {
      Route longer = walked;
      longer.push_back(edge.to);
      Walk walk(std::move(longer));
      // Unlike BuildRoad's, this route names the start again at its end, as in 0-1-0-2-0. The
      // first walk that fits is taken, without comparing it to others.
      if (edge.to == start && walk.distinct == reachable) {
        Log::Info("path: {}-", fmt::to_string(fmt::join(walk.nodes, "-")));
        return walk.nodes;
      }
      if (walk.nodes.size() < LONGEST_WALK) Enqueue(queue, std::move(walk));
    }
  }
  return {};
}

}  // namespace zorvath
