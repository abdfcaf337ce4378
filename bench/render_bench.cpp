#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace zorvath {
namespace {

// A full screen of small turned sprites, of several images.
class Crowd {
 public:
  explicit Crowd(std::int64_t count) {
    const std::array images{SpriteImage::Load("effects/blast.svg#spark"), SpriteImage::Load("effects/blast.svg#shard"),
                            SpriteImage::Load("core/background/dungeon.svg#flame")};
    Object::Create("camera").Add<Camera>();
    for (std::int64_t i = 0; i < count; ++i) {
      Object& object = Object::Create("sprite");
      object.SetPose({Random::Range(-9, 9), Random::Range(-5, 5)}, Random::Range(0, 360));
      object.Add<Sprite>().SetImage(Random::Pick(images));
    }
  }

 private:
  TemporaryFolder m_data;
  Engine m_engine{{.dataFolder = m_data.Path()}};
};

// The engine's own share: sorting, culling and making the triangles.
void GatherSprites(benchmark::State& state) {
  const Crowd crowd(state.range(0));
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(Camera::Main().Look());
}
BENCHMARK(GatherSprites)->Arg(2000)->Unit(benchmark::kMicrosecond);

// With the driver's share. Reading the pixels back makes it finish.
void DrawSprites(benchmark::State& state) {
  const Crowd crowd(state.range(0));
  Renderer::Screenshot();
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(Renderer::Screenshot());
  state.counters["draw_calls"] = Renderer::DrawCalls();
}
BENCHMARK(DrawSprites)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zorvath
