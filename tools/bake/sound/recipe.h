#pragma once

#include <map>

#include "bake/sound/studio.h"

namespace YAML {
class Node;
}

namespace zorvath::bake {

// Evenly spaced values that a parameter passes through while its layer sounds.
using Contour = std::vector<double>;

// In the order of the orchestra's `Envelope` opcode.
enum class Envelope { HIT, FADE, SWELL, RISE, HOLD, STEADY };

// One instrument's share of a sound. docs/sound.md explains the parameters.
struct Layer {
  static constexpr std::string_view SPEECH = "say";
  static constexpr std::string_view NOTES = "notes";

  bool IsSynthesized() const { return instrument != SPEECH && instrument != NOTES; }

  std::string instrument;
  // The words to say, or the notes to play.
  std::string text;
  std::string speaker = "rms";
  Envelope envelope = Envelope::HIT;
  Contour pitch{440}, tone{0.5}, rate{8}, vowel{3};
  double at = 0, length = 0, gain = 0;
  double rough = 0, wobble = 0, pulse = 0, drive = 0;
  double times = 1, every = 0.1, step = 0, fade = 0, scatter = 0;
  double program = 0, shift = 0, stretch = 1;
};

// How one sound is made.
struct Recipe {
  std::vector<Layer> layers;
  int variants = 1;
  // The length of a loop in seconds; 0 for a sound that ends.
  double loop = 0;
  double level = 0;
  double room = 0.2;
  Words effects;
};

// The Csound instruments, and the defaults that each states on its first line.
struct Orchestra {
  explicit Orchestra(const fs::path& file);

  std::string source;
  std::map<std::string, std::string> defaults;
};

// Throws a `SourceError` in `file` for whatever is wrong with it.
Recipe ParseRecipe(const YAML::Node& node, const Orchestra& orchestra, const fs::path& file);

}  // namespace zorvath::bake
