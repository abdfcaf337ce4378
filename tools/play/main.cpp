/*
 * Turns the command line into one run of a script by zorvath::Play, and the outcome into an exit
 * status. The script is read whole before Play is made, so an unreadable one fails without
 * starting the engine. Failures in reading or running are printed after the script's path, and
 * those outside that after the program's name.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/error.h"
#include "play/play.h"

namespace {

std::string ReadScript(const std::string& path) {
  if (path == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
  const std::optional<std::string> script = zorvath::ReadFile(path);
  if (!script) zorvath::Fail("cannot be read");
  return *script;
}

}  // namespace

int main(int argc, char** argv) try {
  zorvath::EngineOptions options;
  std::pair<int, int> size{1920, 1080};
  std::string scriptPath, mixPath;
  bool render = false;

  CLI::App app("Plays Zorvath from a script, without a window.", "zorvath-play");
  app.add_option("--data", options.dataFolder, "Where progress and rooms are kept; a fresh folder by default");
  app.add_option("--seed", options.seed, "The seed of all chance");
  app.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(16, 8192));
  // Takes a single argument, split at commas: in "--enable a,b run.txt" the features are a and b,
  // and run.txt is left over to be the script.
  app.add_option("--enable", options.features, "Dormant features to switch on")
      ->delimiter(',')
      ->allow_extra_args(false);
  app.add_flag("--render", render, "Draw every frame");
  app.add_option("--mix", mixPath, "Write what the speakers would get, as a 48 kHz stereo WAV");
  app.add_option("script", scriptPath, "The script, or - for standard input")->required();
  CLI11_PARSE(app, argc, argv);
  options.screenSize = {size.first, size.second};

  try {
    const std::string script = ReadScript(scriptPath);
    zorvath::Play play(options, render);
    // Play's constructor has already run the boot frames, so the recording starts after them.
    if (!mixPath.empty()) play.RecordMix();
    // Also after a failure, to hear what led to it.
    const auto writeMix = [&] {
      if (const zorvath::MixRecording* mix = play.Mix()) mix->Write(mixPath);
    };
    try {
      play.Run(script);
    } catch (...) {
      writeMix();
      throw;
    }
    writeMix();
    if (zorvath::ErrorCount() > 0) zorvath::Fail("on quitting: {}", zorvath::LastError());
  } catch (const std::exception& failure) {
    std::cerr << scriptPath << ": " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::cerr << "zorvath-play: " << failure.what() << '\n';
  return EXIT_FAILURE;
}
