#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/single.h"

namespace zorvath {

struct EngineOptions {
  // Where the content and its bake are. Left empty, they are looked for beside the program.
  std::filesystem::path contentFolder, bakedFolder;
  // Where progress, rooms and settings are kept.
  std::filesystem::path dataFolder;
  std::uint64_t seed = 1;
  // In pixels.
  Vec2 screenSize{1920, 1080};
  // Dormant features of the game to switch on, by name.
  std::vector<std::string> features;
  // The player's language and region, such as "de" or "zh_TW".
  std::string locale = "en";
};

// Owns the engine's modules and runs them, a frame at a time. It needs no window, GL context or sound device.
class Engine : public Single<Engine> {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();

  // Advances the game by Time::FRAME. Drawing is apart from it, and changes nothing.
  void RunFrame();

  const EngineOptions& Options() const { return m_options; }
  bool IsEnabled(std::string_view feature) const;
  Vec2 ScreenSize() const { return m_options.screenSize; }
  void SetScreenSize(Vec2 pixels) { m_options.screenSize = pixels; }

  void RequestQuit() { m_quitRequested = true; }
  bool IsQuitRequested() const { return m_quitRequested; }

 private:
  struct Modules;

  EngineOptions m_options;
  std::unique_ptr<Modules> m_modules;
  bool m_quitRequested = false;
};

}  // namespace zorvath
