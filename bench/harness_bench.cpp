#include <benchmark/benchmark.h>

#include "play/play.h"

namespace zorvath {
namespace {

// From nothing to the main menu's first frame, with an empty data folder and no drawing.
void HarnessStart(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    Play play;
    play.Run("frames 1");
  }
}
BENCHMARK(HarnessStart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zorvath
