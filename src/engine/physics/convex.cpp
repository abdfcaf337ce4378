/*
 * Cuts a polygon by clipping ears into triangles, then joins neighbours again while the result
 * stays convex and small enough. Pieces are indices into the outline until the very end, so shared
 * corners compare exactly; the outline must therefore keep its points and their order once
 * triangulation starts. Flat corners go first, then the outline is turned counter-clockwise, which
 * the later tests rely on.
 */
#include "engine/physics/convex.h"

#include <numeric>
#include <optional>

namespace zorvath {
namespace {

// A piece, as indices into the outline.
using Loop = std::vector<std::size_t>;

// Twice the signed area of the triangle, positive when the point lies left of the line from `a` to
// `b`: (0, 0), (1, 0) and (0, 1) give 1.
float Side(Vec2 a, Vec2 b, Vec2 point) { return Cross(b - a, point - a); }

std::size_t At(const Loop& loop, std::size_t i) { return loop[i % loop.size()]; }

bool IsConvex(const Loop& loop, const std::vector<Vec2>& points) {
  for (std::size_t i = 0; i < loop.size(); ++i) {
    if (Side(points[loop[i]], points[At(loop, i + 1)], points[At(loop, i + 2)]) <= 0) return false;
  }
  return true;
}

// Repeated points and points in the middle of an edge add nothing, and would leave slivers.
void DropFlatCorners(std::vector<Vec2>& outline) {
  // Going backwards, an erased corner shifts only those already visited.
  for (std::size_t i = outline.size(); i-- > 0 && outline.size() >= 3;) {
    const std::size_t count = outline.size();
    if (std::abs(Side(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count])) < 1e-8f) {
      outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

// Whether the corner after `i` can be cut off as a triangle.
bool IsEar(const Loop& loop, std::size_t i, const std::vector<Vec2>& points) {
  const Vec2 a = points[loop[i]], b = points[At(loop, i + 1)], c = points[At(loop, i + 2)];
  if (Side(a, b, c) <= 0) return false;
  // Starts past the ear's own three corners. A point on the ear's edge blocks it too.
  for (std::size_t j = 3; j < loop.size(); ++j) {
    const Vec2 point = points[At(loop, i + j)];
    if (Side(a, b, point) >= 0 && Side(b, c, point) >= 0 && Side(c, a, point) >= 0) return false;
  }
  return true;
}

std::vector<Loop> Triangulate(const std::vector<Vec2>& points) {
  Loop rest(points.size());
  std::iota(rest.begin(), rest.end(), 0);
  std::vector<Loop> triangles;
  for (std::size_t i = 0; rest.size() >= 3 && i < rest.size();) {
    if (IsEar(rest, i, points)) {
      triangles.push_back({rest[i], At(rest, i + 1), At(rest, i + 2)});
      // Indices in `rest` are unique, so only the tip goes. Its neighbours now have new corners,
      // so the search restarts.
      std::erase(rest, At(rest, i + 1));
      i = 0;
    } else {
      ++i;
    }
  }
  return triangles;
}

// The outline round both, if they share an edge.
std::optional<Loop> Join(const Loop& a, const Loop& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      // Loops that turn the same way run along a shared edge in opposite directions: {0, 1, 2} and
      // {0, 2, 3} share 2-0 and give {0, 1, 2, 3}.
      if (a[i] != At(b, j + 1) || At(a, i + 1) != b[j]) continue;
      Loop both;
      for (std::size_t k = 1; k < a.size(); ++k) both.push_back(At(a, i + k));
      for (std::size_t k = 1; k < b.size(); ++k) both.push_back(At(b, j + k));
      return both;
    }
  }
  return std::nullopt;
}

bool MergeTwo(std::vector<Loop>& loops, const std::vector<Vec2>& points, std::size_t maxPoints) {
  for (auto a = loops.begin(); a != loops.end(); ++a) {
    for (auto b = a + 1; b != loops.end(); ++b) {
      const std::optional<Loop> both = Join(*a, *b);
      if (!both || both->size() > maxPoints || !IsConvex(*both, points)) continue;
      *a = *both;
      // This invalidates `b`, so each call merges one pair and the caller repeats.
      loops.erase(b);
      return true;
    }
  }
  return false;
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
  float twice = 0;
  // Triangles fan out from the first point; where a concave outline makes them overlap, negative
  // ones cancel the excess.
  for (std::size_t i = 2; i < outline.size(); ++i) twice += Side(outline[0], outline[i - 1], outline[i]);
  return twice / 2;
}

std::vector<std::vector<Vec2>> SplitIntoConvex(std::vector<Vec2> outline, std::size_t maxPoints) {
  DropFlatCorners(outline);
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  std::vector<Loop> loops = Triangulate(outline);
  while (MergeTwo(loops, outline, maxPoints)) continue;

  std::vector<std::vector<Vec2>> pieces;
  for (const Loop& loop : loops) {
    std::vector<Vec2>& piece = pieces.emplace_back();
    for (std::size_t index : loop) piece.push_back(outline[index]);
  }
  return pieces;
}

}  // namespace zorvath
