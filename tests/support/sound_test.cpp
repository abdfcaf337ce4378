/*
 * Collects the mix frame by frame as the game runs, then reduces its left channel to loudness,
 * peak and brightness.
 */
#include "support/sound_test.h"

#include <cmath>

#include "engine/audio/clip_library.h"

namespace zorvath {

Hearing Hear(std::span<const float> stereo) {
  float peak = 0, power = 0, slopePower = 0;
  // Starts at the second left sample, since the slope needs the one before it.
  for (std::size_t i = 2; i < stereo.size(); i += 2) {
    peak = std::max(peak, std::abs(stereo[i]));
    power += stereo[i] * stereo[i];
    slopePower += (stereo[i] - stereo[i - 2]) * (stereo[i] - stereo[i - 2]);
  }
  // A sine of frequency f changes by about 2 * PI * f / SAMPLE_RATE of its own strength per
  // sample, so scaling the ratio back gives f.
  return {.level = LinearToDecibel(std::sqrt(power / static_cast<float>(stereo.size() / 2))),
          .peak = LinearToDecibel(peak),
          .brightness = std::sqrt(slopePower / power) * Recording::SAMPLE_RATE / (2 * PI)};
}

Hearing ListenWhile(const std::function<void(int)>& runFrames, float seconds) {
  std::vector<float> stereo;
  for (long frame = std::lround(seconds * Time::FRAME_RATE); frame > 0; --frame) {
    runFrames(1);
    const std::vector<float> mixed = Audio::instance().RenderFrame();
    stereo.insert(stereo.end(), mixed.begin(), mixed.end());
  }
  return Hear(stereo);
}

Hearing SoundTest::Listen(float seconds) {
  return ListenWhile([this](int frames) { RunFrames(frames); }, seconds);
}

Hearing SoundTest::ListenSettled(float seconds) {
  // This stretch is run but its result is dropped.
  Listen(0.2f);
  return Listen(seconds);
}

}  // namespace zorvath
