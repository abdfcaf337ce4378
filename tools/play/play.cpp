/*
 * Boots the engine and drives it by script, one command a line. Run hands each line to RunLine,
 * which looks up the command and calls it with this Play. Booting and waiting both go through
 * RunFrames, so that is where every frame gets its drawing and its share of the mix.
 */
#include "play/play.h"

#include <sstream>

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "play/commands.h"
#include "play/report.h"

namespace zorvath {
namespace {

// The logo, the base scene and the menu each take one to load, and the menu one more to settle.
constexpr int BOOT_FRAMES = 4;

int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * Time::FRAME_RATE)); }

void FailOnCountedError() {
  if (ErrorCount() > 0) Fail("the game counted {} error(s), the last: {}", ErrorCount(), LastError());
}

}  // namespace

Play::Play(EngineOptions options, bool drawEveryFrame)
    : m_options(std::move(options)), m_drawEveryFrame(drawEveryFrame) {
  // Kept in the options, so that Restart finds the same folder again.
  if (m_options.dataFolder.empty()) m_options.dataFolder = m_freshData.Path();
  Renderer::SetContinuous(drawEveryFrame);
  Boot();
}

Play::~Play() {
  // The engine must go before the renderer shuts down; left to the members' own destruction, it
  // would go after.
  m_engine.reset();
  Renderer::Shutdown();
}

void Play::Boot() {
  m_engine.emplace(m_options);
  // A new engine needs the loopback opened again, and before the boot frames, since RunFrames
  // keeps sound after each.
  if (m_mix) m_mix->Listen();
  World::instance().LoadScene("logo");
  RunFrames(BOOT_FRAMES);
}

void Play::Restart() {
  m_engine.reset();
  Boot();
}

void Play::RecordMix() {
  m_mix.emplace();
  m_mix->Listen();
}

void Play::Run(std::string_view script) {
  std::istringstream lines{std::string(script)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    try {
      // Without a '#', find gives npos and substr takes the whole line.
      RunLine(std::string_view(line).substr(0, line.find('#')));
      FailOnCountedError();
    } catch (const std::exception& failure) {
      Fail("line {}: {}: {}", number, line, failure.what());
    }
  }
}

void Play::RunLine(std::string_view line) {
  Arguments arguments(line);
  if (arguments.IsEmpty()) return;
  Commands::Find(arguments.Word())(*this, arguments);
  if (!arguments.IsEmpty()) Fail("\"{}\" is too much", arguments.Rest());
}

void Play::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    m_engine->RunFrame();
    if (m_drawEveryFrame) Renderer::DrawOffscreen();
    if (m_mix) m_mix->Keep();
  }
}

void Play::RunSeconds(float seconds) { RunFrames(FramesIn(seconds)); }

void Play::RunUntil(const std::function<bool()>& condition, std::string_view what, float within) {
  // The condition is tested before the time left, so one that already holds runs no frame, and one
  // that comes true on the last frame still passes.
  for (int framesLeft = FramesIn(within); !condition(); --framesLeft) {
    FailOnCountedError();
    if (framesLeft == 0) Fail("waited {} s for {}", within, what);
    RunFrames(1);
  }
}

double Play::Number(std::string_view key) const {
  const Json value = Report::At(key);
  return value.is_boolean() ? value.get<bool>() : value.get<double>();
}

std::string Play::Text(std::string_view key) const {
  const Json value = Report::At(key);
  // Text is returned bare, as dump would put it in quotes.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace zorvath
