#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace zorvath {

// The last stage of the mix: it turns the sound down just ahead of a peak that would pass the ceiling, and back up
// slowly after it, so that nothing clips and the peaks between the samples stay under the ceiling too.
class Limiter {
 public:
  // In dB below full scale.
  static constexpr float CEILING = -1.5f;
  static constexpr float LOOKAHEAD_SECONDS = 0.0015f;
  static constexpr float RELEASE_SECONDS = 0.12f;

  explicit Limiter(int sampleRate);

  // Interleaved stereo, in place. The sound comes out later by the lookahead.
  void Process(std::span<float> stereo);

 private:
  float m_ceiling;
  float m_release;
  // In frames.
  std::size_t m_lookahead;
  // Rings: the frames on their way out, the gains that the coming frames need, and the least of those at each frame,
  // whose mean over the lookahead ramps the gain down before a peak arrives.
  std::vector<float> m_delayed, m_needed, m_least;
  std::size_t m_frame = 0;
  float m_held = 1;
  double m_sum;
};

}  // namespace zorvath
