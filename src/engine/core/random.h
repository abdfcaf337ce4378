#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace zorvath {

// A small generator (PCG32) that gives the same numbers on every platform.
class Generator {
 public:
  explicit Generator(std::uint64_t seed = 1);

  std::uint32_t Next();
  // In 0..1.
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // Both ends are included.
  int Int(int min, int max);
  // Throws when there is nothing to choose from.
  std::size_t Index(std::size_t count);

  template <class List>
  decltype(auto) Pick(List& list) {
    return list[Index(std::size(list))];
  }

 private:
  std::uint64_t m_state = 0;
};

// The game's one stream of chance. Code that only runs when drawing must not take from it.
namespace Random {

Generator& Stream();
// What only shows or sounds (a particle, the take of a sound, its pitch, the look of a stain) draws from
// this one instead, so that an effect more or less never moves a draw of the game's.
Generator& Effects();
// Both streams start again from `seed`.
void Seed(std::uint64_t seed);

inline float Value() { return Stream().Value(); }
inline float Range(float min, float max) { return Stream().Range(min, max); }
// Both ends are included.
inline int Int(int min, int max) { return Stream().Int(min, max); }
inline bool Chance(float probability) { return Value() < probability; }
Vec2 InCircle(float radius = 1);
// Throws when there is nothing to choose from.
inline std::size_t Index(std::size_t count) { return Stream().Index(count); }

template <class List>
decltype(auto) Pick(List& list) {
  return Stream().Pick(list);
}

}  // namespace Random
}  // namespace zorvath
