/*
 * Holds the parts of the plane's maths that need care with rounding, wrapping or division by zero,
 * along with the easing curves. Angles go through Repeat, directions through Normalized, and Eased
 * picks the curve.
 */
#include "engine/core/math.h"

namespace zorvath {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

// Falls onto 1 and bounces three times, each a quarter as high as the last.
float Bounce(float t) {
  constexpr float SPAN = 2.75f;
  const auto arc = [t](float apexTime, float apex) {
    const float sinceApex = t * SPAN - apexTime;
    return apex + sinceApex * sinceApex;
  };
  // Each arc is a parabola that meets its neighbours at 1. The second spans 1 to 2 and dips to
  // 0.75 at 1.5: at either end, 0.5 * 0.5 + 0.75 = 1.
  if (t < 1 / SPAN) return arc(0, 0);
  if (t < 2 / SPAN) return arc(1.5f, 0.75f);
  if (t < 2.5f / SPAN) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float WindUp(float t) {
  constexpr float PULL = 1.70158f;  // Draws away by a tenth.
  return t * t * ((PULL + 1) * t - PULL);
}

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float Repeat(float value, float length) {
  const float rest = value - std::floor(value / length) * length;
  // A tiny negative value can round up to `length` itself, and a zero length gives NaN; both
  // become 0.
  return rest >= 0 && rest < length ? rest : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 is -340, which wraps to 20; from 10 to 350 is 340, which becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > SHORTEST_DIRECTION ? v / length : Vec2(0);
}

Vec2 ClampLength(Vec2 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Rotated(Vec2 v, float degrees) { return Affine::From({0, 0}, degrees).Vector(v); }

Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y + 0.f, v.x)); }  // Adding zero turns -0 into 0.

Rect Affine::Bounds(const Rect& box) const {
  const Vec2 size = box.Size();
  // Absolute values keep the size positive under turns and mirroring: a quarter turn makes a 4 by
  // 2 box 2 by 4.
  return Rect::Around(Point(box.Centre()), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                            std::abs(x.y) * size.x + std::abs(y.y) * size.y});
}

Affine Affine::Inverse() const {
  const float area = Cross(x, y);
  const float k = std::isnormal(area) ? 1 / area : 0;
  Affine inverse{{y.y * k, -x.y * k}, {-y.x * k, x.x * k}};
  // Vector uses only the axes, so these must be set first.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

float Eased(Ease ease, float t) {
  // Makes both ends exact, which `elastic` misses slightly at 1; `step` gets its jump to 1 here.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::smooth: return t * t * (3 - 2 * t);
    case Ease::linear: return t;
    case Ease::in: return t * t;
    case Ease::out: return t * (2 - t);
    case Ease::back: return 1 - WindUp(1 - t);
    case Ease::windUp: return WindUp(t);
    case Ease::bounce: return Bounce(t);
    case Ease::elastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * PI / 3);
    case Ease::step: return 0;
  }
  return t;
}

}  // namespace zorvath
