/*
 * Keeps the game's sound in memory, writes it out as a WAV, and measures how loud a stereo signal
 * is. Listen opens the loopback device, after which each Keep appends what one frame rendered,
 * until Write saves the lot. Measuring needs no recording: it takes any interleaved span and goes
 * over it separately for integrated loudness, true peak and sample peak.
 */
#include "play/mix.h"

#include <array>
#include <cmath>
#include <fstream>
#include <numbers>

#include "engine/audio/audio.h"
#include "engine/core/error.h"

namespace zorvath {
namespace {

// Writes the bytes as they lie in memory, which on a little-endian machine is the order RIFF
// wants. The type sets the field's width, so callers name it where an expression would otherwise
// pass as an int.
template <typename Number>
void Put(std::ofstream& out, Number number) {
  out.write(reinterpret_cast<const char*>(&number), sizeof number);
}

// A second-order filter, in direct form I.
struct Biquad {
  // a[0] is never read: the coefficients must come already scaled so that it is 1. The four values
  // below carry over from sample to sample, so each channel needs filters of its own.
  std::array<double, 3> b, a;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double operator()(double x) {
    const double y = b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The head's shelf and the high pass of BS.1770, at any rate.
std::array<Biquad, 2> KWeighting(int sampleRate) {
  // The tangent makes up for the bilinear transform's bending of frequencies, which keeps each
  // corner in place at any rate.
  const auto k = [&](double hertz) { return std::tan(std::numbers::pi * hertz / sampleRate); };
  double K = k(1681.974450955533), Q = 0.7071752369554196;
  const double high = std::pow(10, 3.999843853973347 / 20), band = std::pow(high, 0.4996667741545416);
  double a0 = 1 + K / Q + K * K;
  const Biquad shelf{{(high + band * K / Q + K * K) / a0, 2 * (K * K - high) / a0, (high - band * K / Q + K * K) / a0},
                     {1, 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0}};
  K = k(38.13547087602444);
  Q = 0.5003270373238773;
  a0 = 1 + K / Q + K * K;
  // The numerator sums to zero, so a constant offset in the signal adds nothing to the loudness
  // once the filter has settled.
  const Biquad highPass{{1, -2, 1}, {1, 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0}};
  return {shelf, highPass};
}

// A mean square of 0 gives minus infinity, which passes no gate.
double LoudnessOf(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

// Gated over blocks of 400 ms that overlap by three quarters.
float IntegratedLoudness(std::span<const float> stereo, int sampleRate) {
  constexpr double ABSOLUTE_GATE = -70, RELATIVE_GATE = -10;
  std::array<std::array<Biquad, 2>, 2> filters{KWeighting(sampleRate), KWeighting(sampleRate)};
  const std::size_t step = static_cast<std::size_t>(sampleRate) / 10;
  std::vector<double> quarters;
  double sum = 0;
  for (std::size_t frame = 0; frame < stereo.size() / 2; ++frame) {
    for (std::size_t channel = 0; channel < 2; ++channel) {
      auto& [shelf, highPass] = filters[channel];
      const double weighted = highPass(shelf(stereo[2 * frame + channel]));
      // Both channels go into one sum that is later divided by frames, not samples, so a sound on
      // both sides measures about 3 dB louder than on one.
      sum += weighted * weighted;
    }
    // At 48000 Hz a step is 4800 frames, or 100 ms. A shorter rest at the end is dropped.
    if ((frame + 1) % step == 0) {
      quarters.push_back(sum / static_cast<double>(step));
      sum = 0;
    }
  }
  std::vector<double> blocks;
  // One second has 10 quarters and so 7 blocks; less than 400 ms has none and is reported as
  // silence.
  for (std::size_t i = 3; i < quarters.size(); ++i) {
    blocks.push_back((quarters[i - 3] + quarters[i - 2] + quarters[i - 1] + quarters[i]) / 4);
  }
  const auto gatedMean = [&](double gate) {
    double total = 0;
    int count = 0;
    for (const double block : blocks) {
      if (LoudnessOf(block) > gate) {
        total += block;
        ++count;
      }
    }
    return count > 0 ? total / count : 0;
  };
  const double loud = gatedMean(ABSOLUTE_GATE);
  if (loud <= 0) return ABSOLUTE_GATE;
  // The second gate follows the signal: if the blocks above -70 average -20, only those above -30
  // count. It lies below that average, so at least one block passes and the logarithm gets no
  // zero.
  const double gated = gatedMean(LoudnessOf(loud) + RELATIVE_GATE);
  return static_cast<float>(LoudnessOf(gated));
}

// Interpolates three points between each two samples, with a windowed sinc of 12 samples a side.
float TruePeak(std::span<const float> stereo) {
  constexpr int FACTOR = 4, REACH = 12;
  std::array<std::array<double, 2 * REACH>, FACTOR> phases{};
  // Phase 0 would be the samples themselves, which are compared directly below. Leaving it out
  // also keeps t off whole numbers, so the sinc never divides by zero.
  for (int phase = 1; phase < FACTOR; ++phase) {
    for (int tap = 0; tap < 2 * REACH; ++tap) {
      const double t = tap - REACH + 1 + static_cast<double>(phase) / FACTOR;
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / (REACH + 1));
      phases[phase][tap] = std::sin(std::numbers::pi * t) / (std::numbers::pi * t) * window;
    }
  }
  const std::size_t frames = stereo.size() / 2;
  double peak = 0;
  for (std::size_t channel = 0; channel < 2; ++channel) {
    const auto at = [&](std::ptrdiff_t frame) {
      // Beyond either end the signal counts as silence.
      return frame < 0 || static_cast<std::size_t>(frame) >= frames ? 0.0 : stereo[2 * frame + channel];
    };
    for (std::size_t frame = 0; frame < frames; ++frame) {
      peak = std::max(peak, std::abs(at(static_cast<std::ptrdiff_t>(frame))));
      for (int phase = 1; phase < FACTOR; ++phase) {
        double value = 0;
        for (int tap = 0; tap < 2 * REACH; ++tap) {
          // Tap 11 reads the frame itself and tap 10 the next one, so phase 2 estimates the point
          // halfway between them.
          value += phases[phase][tap] * at(static_cast<std::ptrdiff_t>(frame) + REACH - 1 - tap);
        }
        peak = std::max(peak, std::abs(value));
      }
    }
  }
  return LinearToDecibel(static_cast<float>(peak));
}

}  // namespace

void MixRecording::Listen() const { Audio::instance().OpenLoopback(SAMPLE_RATE); }

void MixRecording::Keep() {
  const std::vector<float> frame = Audio::instance().RenderFrame();
  m_samples.insert(m_samples.end(), frame.begin(), frame.end());
}

void MixRecording::Write(const std::filesystem::path& file) const {
  constexpr std::uint16_t FLOATING_POINT = 3, CHANNELS = 2, BITS = 32;
  constexpr std::uint32_t FRAME_BYTES = CHANNELS * BITS / 8;
  const auto dataBytes = static_cast<std::uint32_t>(m_samples.size() * sizeof(float));
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  // What follows this field: 4 bytes for "WAVE", 26 for the format chunk with its header, 12 for
  // the fact chunk, 8 for the data header, then the samples. A change to any chunk must change
  // this sum.
  Put<std::uint32_t>(out, 4 + 26 + 12 + 8 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put<std::uint32_t>(out, 18);
  Put(out, FLOATING_POINT);
  Put(out, CHANNELS);
  Put<std::uint32_t>(out, SAMPLE_RATE);
  Put<std::uint32_t>(out, SAMPLE_RATE * FRAME_BYTES);
  Put<std::uint16_t>(out, FRAME_BYTES);
  Put(out, BITS);
  // The format extension is empty; this field is why the chunk has 18 bytes and not 16.
  Put<std::uint16_t>(out, 0);
  out.write("fact", 4);
  Put<std::uint32_t>(out, 4);
  Put<std::uint32_t>(out, dataBytes / FRAME_BYTES);
  out.write("data", 4);
  Put(out, dataBytes);
  out.write(reinterpret_cast<const char*>(m_samples.data()), dataBytes);
  // A failed opening or write stays set in the stream, so one check after the last write sees it.
  if (!out) Fail("cannot write the mix to {}", file.string());
}

Loudness MeasureLoudness(std::span<const float> stereo, int sampleRate) {
  float peak = 0;
  for (const float sample : stereo) peak = std::max(peak, std::abs(sample));
  return {.integrated = IntegratedLoudness(stereo, sampleRate),
          .truePeak = TruePeak(stereo),
          .samplePeak = LinearToDecibel(peak)};
}

}  // namespace zorvath
