#pragma once

#include "bake/sound/signal.h"

namespace zorvath::bake {

using Words = std::vector<std::string>;

Words SplitWords(const std::string& text);

// The outside programs that make and shape sound, with a scratch folder for the files that they pass on. Each
// operation throws with the program's own words if that fails.
class Studio {
 public:
  explicit Studio(fs::path scratch);
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;
  ~Studio();

  // Plays a Csound score, and returns each of its channels.
  std::vector<Signal> Synthesize(const std::string& orchestra, const std::string& score, size_t channels, int seed);
  // Plays ABC notation on the General MIDI instruments. The result is interleaved stereo.
  Signal Perform(const std::string& abc, bool inHall);
  // `stretch` is how many times longer than usual the words take.
  Signal Speak(const std::string& text, const std::string& speaker, double stretch, const Words& effects);
  // Runs a chain of SoX effects.
  Signal Shape(const Signal& signal, const Words& effects);
  // The extension of `file` chooses the format.
  void Encode(const Signal& signal, int channels, const fs::path& file);

 private:
  std::string File(std::string_view name) const { return m_scratch / name; }
  // Returns what the program printed.
  std::string Run(const Words& command);
  Signal ThroughSox(Words input, const Words& effects);

  fs::path m_scratch;
};

}  // namespace zorvath::bake
