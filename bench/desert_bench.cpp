#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "play/play.h"

namespace zorvath {
namespace {

// A drawn frame after a flight this many units out and back, which should cost the same for any distance.
void DesertFrameAfterFlight(benchmark::State& state) {
  Play play({.screenSize = {1280, 720}});
  play.Run("skip-tutorials\nmode 3\nplay");
  const auto distance = static_cast<int>(state.range(0));
  for (int flown = 0; flown <= 2 * distance; flown += 10) {
    play.Run(Format("move-dummy {} 0\nframes 1", 50 + distance - std::abs(distance - flown)));
  }
  play.RunSeconds(2);
  for ([[maybe_unused]] auto iteration : state) {
    play.Run("move-dummy 50 0\npush-dummy 0 0\nframes 1");
    Renderer::DrawOffscreen();
  }
}
BENCHMARK(DesertFrameAfterFlight)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zorvath
