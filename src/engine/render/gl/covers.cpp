#include "engine/render/gl/covers.h"

#include <algorithm>
#include <limits>

namespace zorvath::gl {
namespace {

constexpr float BEYOND = std::numeric_limits<float>::infinity();
// Enough for the bars and panels that hide much; small opaque shapes hide little and would only cost time.
constexpr std::size_t MAX_COVERS = 16;

// A triangle, or two that make a quad, as one piece hides or covers.
struct Shape {
  std::uint32_t firstIndex;
  std::uint32_t count;
  Rect bounds;
  bool covers;
};

bool Opaque(const DrawList::Vertex& vertex) { return vertex.color.a == 255; }

// Whether the six indices at `i` are a quad as batches lay them down, upright and opaque.
bool IsOpaqueUprightQuad(const DrawList& list, std::size_t i, std::uint32_t end) {
  if (i + 6 > end) return false;
  const std::uint32_t* index = &list.indices[i];
  const std::uint32_t first = index[0];
  if (index[1] != first + 1 || index[2] != first + 2 || index[3] != first || index[4] != first + 2 ||
      index[5] != first + 3 || first + 3 >= list.vertices.size()) {
    return false;
  }
  const DrawList::Vertex* corner = &list.vertices[first];
  if (!std::all_of(corner, corner + 4, Opaque)) return false;
  const Vec2 a = corner[0].position, b = corner[1].position, c = corner[2].position, d = corner[3].position;
  return (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
         (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
}

Rect BoundsOf(const DrawList& list, std::size_t i, std::uint32_t count) {
  const Vec2 first = list.vertices[list.indices[i]].position;
  Rect box{first, first};
  for (std::size_t k = i + 1; k < i + count; ++k) box = box.Including(list.vertices[list.indices[k]].position);
  return box;
}

// The boxes that opaque quads drawn later paint. A side at the view's edge or beyond reaches on for ever: no pixel lies
// there, and boxes along one edge then have the same ends and merge.
class Covers {
 public:
  explicit Covers(const Rect& view) : m_view(view), m_open(view) {}

  void Add(const Rect& box) {
    if (!box.Overlaps(m_view)) return;
    Rect cover{{box.min.x <= m_view.min.x ? -BEYOND : box.min.x, box.min.y <= m_view.min.y ? -BEYOND : box.min.y},
               {box.max.x >= m_view.max.x ? BEYOND : box.max.x, box.max.y >= m_view.max.y ? BEYOND : box.max.y}};
    bool merged = true;
    while (merged) {
      merged = false;
      for (auto other = m_boxes.begin(); other != m_boxes.end(); ++other) {
        if (!Joins(cover, *other)) continue;
        cover = cover.Including(other->min).Including(other->max);
        m_boxes.erase(other);
        merged = true;
        break;
      }
    }
    if (m_boxes.size() < MAX_COVERS) m_boxes.push_back(cover);
    m_open = OpenArea();
  }

  // Only wholly inside: a pixel whose centre lay on an edge of both might be the shape's and not the cover's. Most
  // covers are bars across the view, which the height tells apart at once.
  bool Hide(const Rect& shape) const {
    if (!shape.Overlaps(m_view)) return false;
    const Rect seen{m_view.Clamp(shape.min), m_view.Clamp(shape.max)};
    return std::ranges::any_of(m_boxes, [&](const Rect& cover) {
      return cover.min.y < seen.min.y && seen.max.y < cover.max.y && cover.min.x < seen.min.x &&
             seen.max.x < cover.max.x;
    });
  }

  // The view less the covers that reach across it from one edge to the other and on beyond a third.
  const Rect& Open() const { return m_open; }

  void Clear() {
    m_boxes.clear();
    m_open = m_view;
  }

 private:
  Rect OpenArea() const {
    Rect open = m_view;
    for (const Rect& cover : m_boxes) {
      if (cover.min.x == -BEYOND && cover.max.x == BEYOND) {
        if (cover.max.y == BEYOND) open.max.y = std::min(open.max.y, cover.min.y);
        if (cover.min.y == -BEYOND) open.min.y = std::max(open.min.y, cover.max.y);
      }
      if (cover.min.y == -BEYOND && cover.max.y == BEYOND) {
        if (cover.max.x == BEYOND) open.max.x = std::min(open.max.x, cover.min.x);
        if (cover.min.x == -BEYOND) open.min.x = std::max(open.min.x, cover.max.x);
      }
    }
    return open;
  }

  // Two boxes with the same ends on one axis that meet on the other make one box.
  static bool Joins(const Rect& a, const Rect& b) {
    return (a.min.x == b.min.x && a.max.x == b.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y) ||
           (a.min.y == b.min.y && a.max.y == b.max.y && a.min.x <= b.max.x && b.min.x <= a.max.x);
  }

  Rect m_view;
  std::vector<Rect> m_boxes;
  Rect m_open;
};

}  // namespace

std::vector<std::uint32_t> WithoutCovered(const DrawList& list, std::span<Piece> pieces) {
  for (Piece& piece : pieces) piece.open = list.view;
  // A view of no area shows nothing to cover, and has no pixels to measure against.
  if (list.view.Size().x <= 0 || list.view.Size().y <= 0) return list.indices;

  std::vector<Shape> shapes;
  shapes.reserve(list.indices.size() / 3);
  std::vector<std::size_t> firstShapes;
  firstShapes.reserve(pieces.size() + 1);
  for (const Piece& piece : pieces) {
    firstShapes.push_back(shapes.size());
    for (std::size_t i = piece.firstIndex; i + 3 <= piece.indexEnd;) {
      const bool quad = piece.opaque && IsOpaqueUprightQuad(list, i, piece.indexEnd);
      const std::uint32_t count = quad ? 6 : 3;
      shapes.push_back({static_cast<std::uint32_t>(i), count, BoundsOf(list, i, count), quad});
      i += count;
    }
  }
  firstShapes.push_back(shapes.size());

  // From the last drawn back, so that each shape meets only the covers drawn over it.
  std::vector<bool> hidden(shapes.size(), false);
  Covers covers(list.view);
  bool anyHidden = false;
  for (std::size_t p = pieces.size(); p-- > 0;) {
    pieces[p].open = covers.Open();
    // What it reads must be drawn in full, and so must its own shapes, which say how much it reads.
    if (pieces[p].readsBehind) covers.Clear();
    for (std::size_t s = firstShapes[p + 1]; s-- > firstShapes[p];) {
      if (covers.Hide(shapes[s].bounds)) {
        hidden[s] = anyHidden = true;
      } else if (shapes[s].covers) {
        covers.Add(shapes[s].bounds);
      }
    }
  }
  if (!anyHidden) return list.indices;

  std::vector<std::uint32_t> indices;
  indices.reserve(list.indices.size());
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    pieces[p].firstIndex = static_cast<std::uint32_t>(indices.size());
    // A piece's shapes lie end to end, so each stretch of those left is copied at once.
    for (std::size_t s = firstShapes[p], end = firstShapes[p + 1]; s < end;) {
      if (hidden[s]) {
        ++s;
        continue;
      }
      const std::uint32_t from = shapes[s].firstIndex;
      while (s < end && !hidden[s]) ++s;
      const std::uint32_t to = shapes[s - 1].firstIndex + shapes[s - 1].count;
      indices.insert(indices.end(), list.indices.begin() + from, list.indices.begin() + to);
    }
    pieces[p].indexEnd = static_cast<std::uint32_t>(indices.size());
  }
  return indices;
}

}  // namespace zorvath::gl
