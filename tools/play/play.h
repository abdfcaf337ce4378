#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "play/mix.h"

namespace zorvath {

// The real game with the real content, without a window or a sound device, driven by scripts (docs/harness.md).
// It starts at the main menu.
class Play {
 public:
  // Without a data folder it uses a fresh one. `drawEveryFrame` is for what records the screen.
  explicit Play(EngineOptions options = {}, bool drawEveryFrame = false);
  ~Play();

  // One command a line. Throws with the line and the reason when one fails, or when the game counts an error.
  void Run(std::string_view script);

  void RunFrames(int count);
  // In real time, as all of the harness's times.
  void RunSeconds(float seconds);
  // Throws, naming what it waited for, when the time runs out.
  void RunUntil(const std::function<bool()>& condition, std::string_view what, float within = 30);

  // A key of the report, such as "dummy.x". Truth is 1 or 0.
  double Number(std::string_view key) const;
  std::string Text(std::string_view key) const;

  // Quits and starts the game again on the same data folder. Statics are not reset, as a new process would have them.
  void Restart();

  // From now on, across restarts, keeps what the speakers would get.
  void RecordMix();
  // Null unless it records.
  const MixRecording* Mix() const { return m_mix ? &*m_mix : nullptr; }

 private:
  void Boot();
  void RunLine(std::string_view line);

  TemporaryFolder m_freshData;
  EngineOptions m_options;
  bool m_drawEveryFrame;
  std::optional<Engine> m_engine;
  std::optional<MixRecording> m_mix;
};

}  // namespace zorvath
