#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "game/gui/replay/gif_preview_gui.h"
#include "play/play.h"

namespace zorvath {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A drawn frame of the game with the replay open on a full recording: idle (0), or exporting it over and over (1).
// The worker encodes beside the game, so both should fit in a frame of 30 a second.
void FrameWhileTheReplayExports(benchmark::State& state) {
  Play play({.screenSize = {1280, 720}}, /*drawEveryFrame=*/true);
  play.Run("skip-tutorials\nmode 2\nplace 6 left -9.6 0\nplay\nseconds 21");
  GIFPreviewGUI& replay = GIFPreviewGUI::instance();
  replay.ShowPreview();
  play.Run("seconds 1.5");
  const bool exporting = state.range(0) == 1;
  int exports = 0, late = 0, frames = 0;
  double slowest = 0;
  for ([[maybe_unused]] auto iteration : state) {
    if (exporting && !replay.inGifSave()) {
      replay.SavePreview();
      ++exports;
    }
    const Clock::time_point start = Clock::now();
    play.RunFrames(1);
    const double took = MillisecondsSince(start);
    slowest = std::max(slowest, took);
    late += took > 1000.0 / 30 ? 1 : 0;
    ++frames;
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["late_share"] = static_cast<double>(late) / frames;
  state.counters["exports"] = exports;
}
BENCHMARK(FrameWhileTheReplayExports)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The load screen opening on a folder of rooms, a tenth of them damaged, until the list is there.
void OpenAFolderOfRooms(benchmark::State& state) {
  const TemporaryFolder data;
  Play play({.dataFolder = data.Path()}, /*drawEveryFrame=*/true);
  play.Run("skip-tutorials\nmode 2\nplace 6 left -9.6 0\nclick b_Pause\nseconds 0.5\nclick save_room\nseconds 0.5");
  play.Run("type room\nclick panel/save\nseconds 0.6");
  const auto rooms = static_cast<int>(state.range(0));
  for (int i = 0; i < rooms; ++i) {
    const fs::path copy = data.Path() / Format("room{}.sroom", i);
    if (i % 10 == 9) {
      std::ofstream(copy) << "rubbish";
      continue;
    }
    fs::copy_file(data.Path() / "room.sroom", copy);
    fs::copy_file(data.Path() / "room.png", data.Path() / Format("room{}.png", i));
  }
  play.Run("click b_Pause\nseconds 0.5");
  double slowest = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const Clock::time_point start = Clock::now();
    play.Run("click load_room\nframes 1");
    slowest = std::max(slowest, MillisecondsSince(start));
    state.PauseTiming();
    play.Run("click room1\nseconds 0.5\nclick back\nseconds 0.5");
    state.ResumeTiming();
  }
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK(OpenAFolderOfRooms)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace zorvath
