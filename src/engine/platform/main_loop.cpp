#include "engine/platform/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/platform/window.h"

namespace zorvath {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto FRAME = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / Time::FRAME_RATE;
constexpr int MAX_UNDRAWN_FRAMES = 2;

}  // namespace

void RunMainLoop(Engine& engine, Window& window) {
  Clock::time_point nextFrame = Clock::now();
  int undrawn = 0;
  while (!engine.IsQuitRequested()) {
    window.PumpEvents();
    engine.RunFrame();
    nextFrame += FRAME;

    if (Clock::now() > nextFrame && undrawn++ < MAX_UNDRAWN_FRAMES) continue;
    undrawn = 0;
    if (!window.IsMinimized()) window.Present();
    // Time that skipping cannot win back is written off, or the game would race after a stall.
    nextFrame = std::max(nextFrame, Clock::now() - MAX_UNDRAWN_FRAMES * FRAME);
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace zorvath
