#pragma once

#include <functional>
#include <span>

#include "engine/audio/audio.h"
#include "support/engine_test.h"

namespace zorvath {

// What the player would hear of a stretch of the mix.
struct Hearing {
  // In dB below full scale.
  float level = 0, peak = 0;
  // The sound's mean frequency in Hz, weighted by power.
  float brightness = 0;
};

// Measures the left channel of interleaved stereo.
Hearing Hear(std::span<const float> stereo);
// Runs that many seconds, one frame at a time, and measures what the loopback device mixed meanwhile.
Hearing ListenWhile(const std::function<void(int)>& runFrames, float seconds);

// An engine whose sound is mixed into memory, so that a test can measure what the player would hear.
class SoundTest : public EngineTest {
 protected:
  // A steady sound with lows and highs.
  static inline const Clip FIRE{"ragdoll/ragdoll.sounds.yaml#burning"};
  static constexpr float INAUDIBLE = -90;

  SoundTest() { Audio::instance().OpenLoopback(); }

  Hearing Listen(float seconds);
  // The same, once a change has had time to take effect.
  Hearing ListenSettled(float seconds);

  static SoundSource& NewSource(const std::string& fields = "{}") {
    return Spawn("SoundSource: " + fields).Get<SoundSource>();
  }
};

}  // namespace zorvath
