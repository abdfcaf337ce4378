#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace zorvath::scene_throws {

// A throw takes at least this long, so that a target straight below the thrower is still reached by an arc.
inline constexpr float MIN_FLIGHT_TIME = 0.4f;
// Nearer than this, a blast cannot tell which way a thing lies from it.
inline constexpr float BLAST_CENTRE = 0.001f;

// Seconds for something thrown at `speed` across the gap in x between the points.
inline float FlightTime(Vec2 source, Vec2 target, float speed) {
  return std::max(std::abs(target.x - source.x) / speed, MIN_FLIGHT_TIME);
}

// Which way a blast at `centre` throws what lies at `point`: straight up from the very centre.
inline Vec2 AwayFrom(Vec2 centre, Vec2 point) {
  const Vec2 offset = point - centre;
  return Length(offset) > BLAST_CENTRE ? Normalized(offset) : Vec2(0, 1);
}

// One step of a growth to `target` times the usual size, keeping the way it faces. The step that reaches the target
// may pass it; the next one settles on it.
inline Vec2 GrownScale(Vec2 scale, float target, float step) {
  const float size = std::abs(scale.x) >= target ? target : std::abs(scale.x) + step;
  return {std::copysign(size, scale.x), size};
}

// One frame of a flight straight at `goal`, never past it, so that a step longer than `reach` cannot leap over the
// goal and back for ever. True once within `reach`.
inline bool StepTowards(Vec2& position, Vec2 goal, float step, float reach) {
  position = MoveTowards(position, goal, step);
  return Distance(position, goal) < reach;
}

}  // namespace zorvath::scene_throws
