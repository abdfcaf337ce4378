#pragma once

#include <span>

#include "engine/core/math.h"

namespace zorvath {

// The direction of a vector, in [0, 360). A vector too short to have one counts as pointing up.
// The way back is Direction(degrees).
float GetAngle(Vec2 vector);

// The turn from one vector to the other, in (-180, 180]; 0 when either has no length.
float AngleBetweenVector(Vec2 from, Vec2 to);

// The foot of the perpendicular from `point` on the line through `a` and `b`, kept between them if asked.
Vec2 NearestPointOnLine(Vec2 a, Vec2 b, Vec2 point, bool segmentCheck);

// In each pass every inner point, in order, moves to the average of itself and its neighbours. The ends stay.
void SmoothLine(std::span<Vec2> points, int passes);

}  // namespace zorvath
