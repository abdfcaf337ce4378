/*
 * Times an engine frame over a crowd of objects whose one component overrides nothing, leaving
 * just the engine's own cost for each object.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/scene/component.h"

namespace zorvath {
namespace {

class Idle : public Component {};

void FrameOfIdleObjects(benchmark::State& state) {
  const TemporaryFolder data;
  Engine engine({.dataFolder = data.Path()});
  for (int i = 0; i < state.range(0); ++i) Object::Create("idle").Add<Idle>();
  // Keeps any work of the first frame out of the timing.
  engine.RunFrame();
  for ([[maybe_unused]] auto iteration : state) engine.RunFrame();
}
BENCHMARK(FrameOfIdleObjects)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvath
