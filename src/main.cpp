/*
 * Reads the command line, opens the window, completes the engine's options from the system and
 * runs the main loop from the logo scene. An exception on the way is logged and turned into exit
 * code 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/desktop.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"
#include "engine/render/sprite_image.h"
#include "engine/scene/world.h"
#include "game/core/scenes.h"
#include "game/gui/replay/gif_preview_gui.h"

namespace zorvath {
namespace {

constexpr const char* TITLE = "Zorvath";

void Play(EngineOptions options, bool fullscreen) {
  // Opened before the engine because the options need its size, and as the earlier local it also
  // outlives the engine.
  Window window(TITLE, fullscreen);
  // A folder given with --data is kept as it is, and the GIF preview is then not told of the
  // desktop.
  if (options.dataFolder.empty()) {
    options.dataFolder = DefaultDataFolder(TITLE);
    GIFPreviewGUI::SetDesktop(DesktopFolder());
  }
  options.seed = std::random_device()();
  options.screenSize = window.Size();
  options.locale = SystemLocale();

  Engine engine(std::move(options));
  window.SetIcon(SpriteImage::Load("platform/icon.svg#icon"));
  Audio::instance().OpenSpeakers();
  World::instance().LoadScene(scenes::LOGO);
  RunMainLoop(engine, window);
}

}  // namespace
}  // namespace zorvath

int main(int argc, char** argv) try {
  zorvath::EngineOptions options;
  bool fullscreen = false;

  CLI::App app("Zorvath: arm a room, press play, and see how the dummy fares.", "zorvath");
  app.set_version_flag("--version", "zorvath " ZORVATH_VERSION);
  app.add_option("--data", options.dataFolder, "Keep progress, rooms and settings here")->type_name("DIR");
  app.add_flag("--fullscreen", fullscreen, "Fill the screen");
  // The delimiter splits one argument, so --enable a,b gives two entries, a and b.
  app.add_option("--enable", options.features, "Switch on dormant features, separated by commas")
      ->type_name("LIST")
      ->delimiter(',');
  // The macro returns from main by itself on a bad argument, and also after --help or --version,
  // so no window opens then.
  CLI11_PARSE(app, argc, argv);

  zorvath::Play(std::move(options), fullscreen);
  return 0;
} catch (const std::exception& failure) {
  zorvath::Log::Write(zorvath::Log::Level::error, failure.what());
  return 1;
}
