#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <numbers>

// The plane's maths. Lengths are world units, y points up, and angles are degrees, counter-clockwise from +x.
namespace zorvath {

using Vec2 = glm::vec2;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float PIXELS_PER_UNIT = 100;

constexpr float Radians(float degrees) { return degrees * (PI / 180); }
constexpr float Degrees(float radians) { return radians * (180 / PI); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
// 1 for zero too.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }

// Blends numbers, vectors or colours; `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
// Where `value` lies between `from` and `to`, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
// `value` brought into [0, length).
float Repeat(float value, float length);
// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
// `v` turned a quarter counter-clockwise.
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
// Zero for a vector too short to have a direction, never NaN.
Vec2 Normalized(Vec2 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec2 Rotated(Vec2 v, float degrees);
Vec2 Direction(float degrees);
// In (-180, 180].
float AngleOf(Vec2 v);

// Straight (not premultiplied) sRGB. Content writes it "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

// An axis-aligned box. Content writes it [minX, minY, maxX, maxY].
struct Rect {
  Vec2 min{}, max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  Vec2 Clamp(Vec2 p) const { return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)}; }
  Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
  bool operator==(const Rect&) const = default;
};

// A change of frame: where the axes and the origin go.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

  // Inline, for the many frames that are not turned and need no sine.
  static Affine From(Vec2 position, float degrees, Vec2 scale = {1, 1}) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    return {right * scale.x, Perpendicular(right) * scale.y, position};
  }
  Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  // The smallest box round the image of `box`.
  Rect Bounds(const Rect& box) const;
  // A collapsed frame has no inverse, and gives one that maps everything to zero.
  Affine Inverse() const;
  // `inner` first, then this.
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

// How a value travels from one key to the next. `back` overshoots; `windUp` first draws away.
enum class Ease { smooth, linear, in, out, back, windUp, bounce, elastic, step };
float Eased(Ease ease, float t);

}  // namespace zorvath
