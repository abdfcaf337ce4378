#include "engine/engine.h"

#include <malloc.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/content/content.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics.h"
#include "engine/platform/settings.h"
#include "engine/render/picture_loader.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "engine/ui/user_interface.h"

namespace zorvath {
namespace {

// Pictures of a screen's size or more, such as a frame read back or a scene's backdrop, come and go. The C library
// maps such blocks on their own and gives them back to the system when they are freed, and raises that size as they
// go; the first frame that needs one after the size rose takes it from fresh pages, which the system must clear: 900
// of them, about 2 ms, in the session's first finishing scene. Blocks up to this size are kept for the next instead.
void KeepLargeBlocks() {
  constexpr int LARGEST_KEPT = 32 << 20;
  mallopt(M_MMAP_THRESHOLD, LARGEST_KEPT);
  mallopt(M_TRIM_THRESHOLD, 2 * LARGEST_KEPT);
}

// The build leaves the game's files beside the program; an installation has them under share/.
std::filesystem::path FindAssets(std::string_view name) {
  const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::filesystem::path installed = programFolder.parent_path() / "share/zorvath" / name;
  return weakly_canonical(exists(installed) ? installed : programFolder / name);
}

// The content, with the layer names that every other module goes by.
struct NamedContent : Content {
  explicit NamedContent(const EngineOptions& options) : Content(options.contentFolder, options.bakedFolder) {
    LoadLayerNames(Load(LAYER_TABLE));
  }
};

}  // namespace

// In the order in which they are built. The world is last, so that its objects go while the modules still stand.
struct Engine::Modules {
  explicit Modules(const EngineOptions& options)
      : content(options), settings(options.dataFolder / "settings.yaml"), audio(options.bakedFolder) {}

  NamedContent content;
  Settings settings;
  Audio audio;
  Input input;
  Physics physics;
  UserInterface userInterface;
  PictureLoader pictures;

  World world;
};

Engine::Engine(EngineOptions options) : m_options(std::move(options)) {
  KeepLargeBlocks();
  if (m_options.contentFolder.empty()) m_options.contentFolder = FindAssets("authored");
  if (m_options.bakedFolder.empty()) m_options.bakedFolder = FindAssets("baked");
  Time::Reset();
  Random::Seed(m_options.seed);
  m_modules = std::make_unique<Modules>(m_options);
}

Engine::~Engine() {
  m_modules->world.Clear();
  m_modules->settings.Save();
}

bool Engine::IsEnabled(std::string_view feature) const {
  return std::ranges::find(m_options.features, feature) != m_options.features.end();
}

void Engine::RunFrame() {
  Modules& modules = *m_modules;
  World& world = modules.world;

  Time::BeginFrame();
  world.LoadRequestedScenes();
  modules.input.BeginFrame();
  modules.userInterface.Update();
  world.StartNewComponents();

  while (Time::NextStep()) {
    world.RunPhysicsStep();
    modules.physics.Step();
    world.ResumeAfterPhysicsStep();
  }

  world.RunUpdate();
  world.ResumeSequences();
  Animator::StepAll();
  // Cameras and trails follow bodies where they will be drawn.
  modules.physics.Interpolate();
  world.RunAfterUpdate();
  Particles::StepAll();
  world.StartNewComponents();
  world.DestroyDoomed();
  modules.physics.Interpolate();
  modules.audio.Update();

  if (Time::Frame() % Time::FRAME_RATE == 0) modules.settings.Save();
}

}  // namespace zorvath
