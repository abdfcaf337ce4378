/*
 * Measures, levels, trims and loops sounds held as arrays of float samples. Peak and Loudness
 * supply the figures from which callers choose a gain for Amplify, and Limit then bends down what
 * still stands out. WrapRound and CrossFadeRound make loops by folding what lies past the end back
 * onto the start. ReadRaw and WriteRaw move samples to and from files as bare floats, without a
 * header.
 */
#include "bake/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

namespace zorvath::bake {
namespace {

// Follows the slow part of the signal with a running average and subtracts it. It remembers past
// samples, so each signal needs a fresh one, fed in order.
class HighPass {
 public:
  explicit HighPass(float hertz) : m_rate(1 - std::exp(-2 * std::numbers::pi_v<float> * hertz / SAMPLE_RATE)) {}

  float operator()(float sample) {
    m_low += m_rate * (sample - m_low);
    return sample - m_low;
  }

 private:
  float m_rate;
  float m_low = 0;
};

double Dot(std::span<const float> a, std::span<const float> b) {
  return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

}  // namespace

size_t SamplesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE)); }

// Converts to a factor of amplitude, not power: 20 dB gives 10, and -6 dB about 0.5.
float FromDecibels(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

float Peak(std::span<const float> signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Finds the root mean square of the loudest window after filtering. Element i of the running sum
// holds the energy of the first i samples, so one subtraction gives a window's energy. A shorter
// signal is still divided by the full window: a steady tone filling a quarter of it measures about
// half as loud.
float Loudness(std::span<const float> signal, double seconds) {
  constexpr float PRESENCE_BOOST = 0.7f;
  HighPass withoutRumble(110);
  HighPass presence(1800);
  const size_t window = SamplesIn(seconds);
  std::vector<double> energy(signal.size() + 1);
  double loudest = 0;
  for (size_t i = 1; i <= signal.size(); ++i) {
    const double heard = withoutRumble(signal[i - 1]) + PRESENCE_BOOST * presence(signal[i - 1]);
    energy[i] = energy[i - 1] + heard * heard;
    loudest = std::max(loudest, energy[i] - energy[i - std::min(i, window)]);
  }
  return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

void Amplify(Signal& signal, float gain) {
  for (float& sample : signal) sample *= gain;
}

void MixInto(Signal& mix, std::span<const float> layer, size_t start) {
  mix.resize(std::max(mix.size(), start + layer.size()));
  for (size_t i = 0; i < layer.size(); ++i) mix[start + i] += layer[i];
}

// Samples up to 0.6 of the ceiling stay as they are; above that, tanh bends them towards it. With
// a ceiling of 1, a sample of 1 becomes 0.6 + 0.4 * tanh(1), about 0.9.
void Limit(Signal& signal, float ceiling) {
  const float knee = 0.6f * ceiling;
  const float room = ceiling - knee;
  for (float& sample : signal) {
    const float over = std::abs(sample) - knee;
    if (over > 0) sample = std::copysign(knee + room * std::tanh(over / room), sample);
  }
}

// The fade takes at most a quarter of what is left, so a short click keeps its body.
void FadeOutAt(Signal& signal, size_t length) {
  constexpr double LONGEST_FADE = 0.2;
  signal.resize(std::min(signal.size(), length));
  const size_t fade = std::min(signal.size() / 4, SamplesIn(LONGEST_FADE));
  for (size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Trim(Signal& signal) {
  const auto louderThan = [peak = Peak(signal)](double decibels) {
    return [floor = peak * FromDecibels(decibels)](float sample) { return std::abs(sample) > floor; };
  };
  // The start is cut at a higher threshold than the end, which spares a decaying tail. In a silent
  // signal nothing exceeds the floor of 0, so it becomes empty.
  signal.erase(signal.begin(), std::ranges::find_if(signal, louderThan(-36)));
  const auto end = std::find_if(signal.rbegin(), signal.rend(), louderThan(-56)).base();
  FadeOutAt(signal, static_cast<size_t>(end - signal.begin()));
}

// With a length of 4, sample 5 is added to sample 1. Interleaved stereo needs an even length, or
// the channels would swap on each round.
Signal WrapRound(std::span<const float> signal, size_t length) {
  Signal loop(length);
  for (size_t i = 0; i < signal.size(); ++i) loop[i % length] += signal[i];
  return loop;
}

// Needs at least `length` samples. The loop opens with the sample that followed its last one, then
// fades over to the original start, so the seam is continuous.
Signal CrossFadeRound(std::span<const float> signal, size_t length) {
  Signal loop(signal.begin(), signal.begin() + static_cast<ptrdiff_t>(length));
  const auto tail = signal.subspan(length, std::min(length, signal.size() - length));
  const auto head = signal.first(tail.size());
  // Two tones in step add up to more than two noises do. Allowing for it keeps the level even across the seam.
  const double likeness = std::clamp(Dot(head, tail) / std::sqrt(Dot(head, head) * Dot(tail, tail) + 1e-12), 0.0, 1.0);
  for (size_t i = 0; i < tail.size(); ++i) {
    const double in = static_cast<double>(i) / static_cast<double>(tail.size());
    const double out = 1 - in;
    // At the middle, equal signals have level 1 and unrelated ones about 0.71, so the division
    // lifts only the latter.
    const double level = std::sqrt(in * in + out * out + 2 * likeness * in * out);
    loop[i] = static_cast<float>((head[i] * in + tail[i] * out) / level);
  }
  return loop;
}

Signal ReadRaw(const fs::path& file) {
  const std::string bytes = ReadFile(file);
  // Bytes beyond the last whole float are dropped.
  Signal signal(bytes.size() / sizeof(float));
  if (!signal.empty()) std::memcpy(signal.data(), bytes.data(), signal.size() * sizeof(float));
  return signal;
}

void WriteRaw(const fs::path& file, std::span<const float> signal) {
  WriteFile(file, {reinterpret_cast<const char*>(signal.data()), signal.size_bytes()});
}

}  // namespace zorvath::bake
