#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace zorvath {

// What the speakers would get: the game's mixed output, kept from frame to frame.
class MixRecording {
 public:
  static constexpr int SAMPLE_RATE = 48000;

  // Opens the mixer's loopback device at this recording's rate. Call it again after the engine is made anew.
  void Listen() const;
  // After a frame.
  void Keep();

  // Interleaved stereo.
  const std::vector<float>& Samples() const { return m_samples; }
  // As 32-bit floating-point stereo, so that nothing above full scale is lost.
  void Write(const std::filesystem::path& file) const;

 private:
  std::vector<float> m_samples;
};

// How loud a mix is, by EBU R128 (ITU-R BS.1770): K-weighted, gated, and its peaks found between the samples too.
struct Loudness {
  // In LUFS; -70 or less is silence.
  float integrated = -70;
  // In dBTP: the highest sample of a 4x oversampled signal.
  float truePeak = -144;
  // In dBFS.
  float samplePeak = -144;
};

Loudness MeasureLoudness(std::span<const float> stereo, int sampleRate = MixRecording::SAMPLE_RATE);

}  // namespace zorvath
