/*
 * Stateless helpers for angles, in degrees, and for points along lines.
 */
#include "game/core/geometry.h"

namespace zorvath {

float GetAngle(Vec2 vector) {
  if (Normalized(vector) == Vec2(0)) return 90;
  const float angle = AngleOf(vector);
  // The remainder catches an angle so slightly negative that the sum rounds to a full turn.
  return angle < 0 ? std::fmod(angle + 360, 360.f) : angle;
}

float AngleBetweenVector(Vec2 from, Vec2 to) {
  constexpr float NO_LENGTH = 1e-15f;
  if (Length(from) * Length(to) < NO_LENGTH) return 0;
  const float cross = Cross(from, to);
  return Sign(cross) * Degrees(std::atan2(std::abs(cross), Dot(from, to)));
}

Vec2 NearestPointOnLine(Vec2 a, Vec2 b, Vec2 point, bool segmentCheck) {
  const Vec2 along = Normalized(b - a);
  const float reach = Dot(point - a, along);
  // With a = (0, 0), b = (4, 0) and point = (6, 3), reach is 6: the line gives (6, 0), the segment
  // (4, 0).
  return a + along * (segmentCheck ? std::clamp(reach, 0.f, Distance(a, b)) : reach);
}

void SmoothLine(std::span<Vec2> points, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    // Works in place, so the left neighbour has already moved: 0, 3, 0, 0 becomes 0, 1, 0.33, 0.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) points[i] = (points[i - 1] + points[i] + points[i + 1]) / 3.f;
  }
}

}  // namespace zorvath
