/*
 * Delays the sound by the lookahead while a running mean of minimum gains brings the volume down
 * in time for a peak.
 */
#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"

namespace zorvath {

Limiter::Limiter(int sampleRate)
    : m_ceiling(DecibelToLinear(CEILING)),
      m_release(1 - std::exp(-1 / (RELEASE_SECONDS * static_cast<float>(sampleRate)))),
      m_lookahead(
          std::max<std::size_t>(1, static_cast<std::size_t>(LOOKAHEAD_SECONDS * static_cast<float>(sampleRate)))),
      m_delayed(2 * m_lookahead),
      m_needed(m_lookahead + 1, 1),
      m_least(m_lookahead, 1),
      m_sum(static_cast<double>(m_lookahead)) {}

void Limiter::Process(std::span<float> stereo) {
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
    // A peak at twice the ceiling drops this to 0.5 at once; then the gap to 1 closes by the
    // fraction m_release a frame.
    m_held = std::min(peak > m_ceiling ? m_ceiling / peak : 1, m_held + (1 - m_held) * m_release);
    m_needed[m_frame % m_needed.size()] = m_held;
    // The ring holds one gain more than the lookahead, so each minimum in the mean still covers
    // the frame now leaving.
    const float least = std::ranges::min(m_needed);
    float& oldest = m_least[m_frame % m_lookahead];
    m_sum += least - oldest;
    oldest = least;
    const auto gain = static_cast<float>(std::min(1.0, m_sum / static_cast<double>(m_lookahead)));

    float* delayed = &m_delayed[2 * (m_frame % m_lookahead)];
    for (int channel = 0; channel < 2; ++channel) std::swap(stereo[i + channel], delayed[channel]);
    stereo[i] *= gain;
    stereo[i + 1] *= gain;
    ++m_frame;
  }
}

}  // namespace zorvath
