#pragma once

#include "engine/audio/audio.h"
#include "support/engine_test.h"

namespace zorvath {

// An engine whose sound is mixed into memory, so that a test can measure what the player would hear.
class SoundTest : public EngineTest {
 protected:
  struct Hearing {
    // In dB below full scale.
    float level = 0, peak = 0;
    // The sound's mean frequency in Hz, weighted by power.
    float brightness = 0;
  };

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
