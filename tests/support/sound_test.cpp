#include "support/sound_test.h"

#include <cmath>

#include "engine/audio/clip_library.h"

namespace zorvath {

SoundTest::Hearing SoundTest::Listen(float seconds) {
  std::vector<float> left;
  for (long frame = std::lround(seconds * Time::FRAME_RATE); frame > 0; --frame) {
    RunFrames(1);
    const std::vector<float> stereo = Audio::instance().RenderFrame();
    for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
  }

  float peak = 0, power = 0, slopePower = 0;
  for (std::size_t i = 1; i < left.size(); ++i) {
    peak = std::max(peak, std::abs(left[i]));
    power += left[i] * left[i];
    slopePower += (left[i] - left[i - 1]) * (left[i] - left[i - 1]);
  }
  return {.level = LinearToDecibel(std::sqrt(power / static_cast<float>(left.size()))),
          .peak = LinearToDecibel(peak),
          .brightness = std::sqrt(slopePower / power) * Recording::SAMPLE_RATE / (2 * PI)};
}

SoundTest::Hearing SoundTest::ListenSettled(float seconds) {
  Listen(0.2f);
  return Listen(seconds);
}

}  // namespace zorvath
