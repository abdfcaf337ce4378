#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace zorvath {

// Positive when the outline runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);

// Cuts an outline that does not cross itself into counter-clockwise convex pieces of at most `maxPoints` points.
std::vector<std::vector<Vec2>> SplitIntoConvex(std::vector<Vec2> outline, std::size_t maxPoints);

}  // namespace zorvath
