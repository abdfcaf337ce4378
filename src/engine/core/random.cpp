/*
 * Produces repeatable random numbers, and keeps two streams that Seed restarts together.
 */
#include "engine/core/random.h"

#include <bit>

#include "engine/core/error.h"

namespace zorvath {

Generator::Generator(std::uint64_t seed) {
  // Stepping before and after the seed is added mixes it into the state before the first draw.
  Next();
  m_state += seed;
  Next();
}

std::uint32_t Generator::Next() {
  const std::uint64_t state = m_state;
  m_state = state * 6364136223846793005ULL + 1442695040888963407ULL;
  return std::rotr(static_cast<std::uint32_t>((state >> 18 ^ state) >> 27), static_cast<int>(state >> 59));
}

// The top 24 bits fit a float exactly, and the largest of them gives exactly 1.
float Generator::Value() { return static_cast<float>(Next() >> 8) / 0xffffff; }

int Generator::Int(int min, int max) {
  if (max <= min) return min;
  // Counted in 64 bits, as the full range of int would overflow. For 1 to 6 the count is 6, and
  // the product's upper half is 0 to 5.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * count >> 32));
}

std::size_t Generator::Index(std::size_t count) {
  if (count == 0) Fail("nothing to choose from");
  return static_cast<std::size_t>(Int(0, static_cast<int>(count) - 1));
}

namespace Random {
namespace {

// Keeps the effects' stream apart from the game's one for the same seed.
constexpr std::uint64_t EFFECTS_SALT = 0x9e3779b97f4a7c15ULL;

}  // namespace

Generator& Stream() {
  static Generator stream;
  return stream;
}

Generator& Effects() {
  static Generator stream(1 ^ EFFECTS_SALT);
  return stream;
}

void Seed(std::uint64_t seed) {
  Stream() = Generator(seed);
  Effects() = Generator(seed ^ EFFECTS_SALT);
}

Vec2 InCircle(float radius) {
  const float angle = Range(0, 360);
  // Without the root, points would crowd the centre.
  return Direction(angle) * (radius * std::sqrt(Value()));
}

}  // namespace Random
}  // namespace zorvath
