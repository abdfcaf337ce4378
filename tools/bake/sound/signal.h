#pragma once

#include <span>
#include <vector>

#include "bake/jobs.h"

namespace zorvath::bake {

constexpr int SAMPLE_RATE = 44100;

// Samples with 1 as full scale. Mono, unless an operation says otherwise.
using Signal = std::vector<float>;

size_t SamplesIn(double seconds);
float FromDecibels(double decibels);

float Peak(std::span<const float> signal);
// The level of the loudest stretch of `seconds`, weighted as the ear weighs low and high notes.
float Loudness(std::span<const float> signal, double seconds);

void Amplify(Signal& signal, float gain);
// Adds `layer` from the sample `start` on, lengthening `mix` where needed.
void MixInto(Signal& mix, std::span<const float> layer, size_t start = 0);
// Bends the samples near and above `ceiling` so that none passes it.
void Limit(Signal& signal, float ceiling);
// Cuts the signal to `length` at most, and fades its end.
void FadeOutAt(Signal& signal, size_t length);
// Removes the silence at both ends.
void Trim(Signal& signal);

// Makes a loop of separate events: what rings on after `length` sounds over the start.
Signal WrapRound(std::span<const float> signal, size_t length);
// Makes a loop of a steady sound: what follows `length` is cross-faded into the start.
Signal CrossFadeRound(std::span<const float> signal, size_t length);

// Headerless 32-bit floats, which is how the sound tools hand samples to each other.
Signal ReadRaw(const fs::path& file);
void WriteRaw(const fs::path& file, std::span<const float> signal);

}  // namespace zorvath::bake
