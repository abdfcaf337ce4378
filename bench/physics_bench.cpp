#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/platform/files.h"
#include "play/figure.h"

namespace zorvath {
namespace {

constexpr int SEEDS = 40, KICK_FRAMES = Time::FRAME_RATE / 2, SECONDS = 20;

Object& Spawn(const char* name, const char* yaml) {
  Content::instance().Define(std::string(name) + ".yaml", yaml);
  return Template(name).Instantiate(nullptr);
}

// The solver's fineness against the joints' hold: the figure is kicked twice a second at a random part in a random
// direction, and the widest gap of its joints is taken in every frame, in pixels, over 40 seeds of 20 seconds each.
// Arguments: substeps, velocity and position iterations, the kick's impulse. A step's time is that of the whole frame
// round it, a frame of nothing but this room.
void KickedFigure(benchmark::State& state) {
  const Physics::Fineness fineness{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                   static_cast<int>(state.range(2))};
  const auto impulse = static_cast<float>(state.range(3));
  std::vector<float> gaps;
  std::chrono::steady_clock::duration stepping{};
  for ([[maybe_unused]] auto iteration : state) {
    for (int seed = 1; seed <= SEEDS; ++seed) {
      const TemporaryFolder data;
      Engine engine({.dataFolder = data.Path(), .seed = static_cast<std::uint64_t>(seed)});
      Physics::SetFineness(fineness);
      Spawn("room", FIGURE_ROOM);
      Content::instance().Define("limb.yaml", FIGURE_LIMB);
      Object& figure = Spawn("figure", FIGURE);
      const std::vector<Body*> parts = figure.GetAllBelow<Body>();
      const std::vector<Joint*> joints = figure.GetAllBelow<Joint>();
      for (int frame = 0; frame < SECONDS * Time::FRAME_RATE; ++frame) {
        if (frame % KICK_FRAMES == 0) Random::Pick(parts)->AddImpulse(Direction(Random::Range(0, 360)) * impulse);
        const auto start = std::chrono::steady_clock::now();
        engine.RunFrame();
        stepping += std::chrono::steady_clock::now() - start;
        float widest = 0;
        for (const Joint* joint : joints) widest = std::max(widest, joint->Gap());
        gaps.push_back(widest * PIXELS_PER_UNIT);
      }
    }
  }
  std::ranges::sort(gaps);
  const double steps = static_cast<double>(state.iterations()) * SEEDS * SECONDS / Time::STEP;
  state.counters["gap_p99_px"] = gaps[gaps.size() * 99 / 100];
  state.counters["gap_max_px"] = gaps.back();
  state.counters["us_a_step"] = std::chrono::duration<double, std::micro>(stepping).count() / steps;
}
BENCHMARK(KickedFigure)
    ->ArgNames({"substeps", "velocity", "position", "impulse"})
    ->ArgsProduct({{4}, {8, 6, 4, 3}, {3, 2, 1}, {50, 150}})
    ->ArgsProduct({{3}, {8, 6, 4}, {3, 2}, {50, 150}})
    ->ArgsProduct({{1}, {8}, {3}, {50, 150}})
    ->ArgsProduct({{1}, {30}, {20}, {50, 150}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvath
