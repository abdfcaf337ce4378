/*
 * Keeps the game's clock, counted in frames and paid out to physics in fixed steps. BeginFrame
 * adds the scaled frame to the time owed, then NextStep is called until it returns false, which
 * also turns Delta back from the step to the frame.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace zorvath {
namespace {

// Doubles, or an hour of play would round the frames away.
struct Clock {
  std::int64_t frame = 0;
  double now = 0;
  double owedToPhysics = 0;
  float delta = Time::FRAME;
  // This frame's, and the next one's.
  float scale = 1, nextScale = 1;
  bool inStep = false;
};
Clock gameClock;

constexpr double ROUNDING = 1e-6;

}  // namespace

float Time::Delta() { return gameClock.inStep ? STEP : gameClock.delta; }
float Time::Now() { return static_cast<float>(gameClock.now); }
float Time::RealNow() { return static_cast<float>(gameClock.frame) / FRAME_RATE; }
std::int64_t Time::Frame() { return gameClock.frame; }
float Time::Scale() { return gameClock.scale; }
// Waits for the next BeginFrame, so that the delta holds for a whole frame.
void Time::SetScale(float scale) { gameClock.nextScale = std::max(0.f, scale); }
float Time::StepFraction() { return std::clamp(static_cast<float>(gameClock.owedToPhysics) / STEP, 0.f, 1.f); }

void Time::Reset() { gameClock = {}; }

void Time::BeginFrame() {
  ++gameClock.frame;
  gameClock.scale = gameClock.nextScale;
  gameClock.delta = FRAME * gameClock.scale;
  gameClock.now += gameClock.delta;
  gameClock.owedToPhysics += gameClock.delta;
}

bool Time::NextStep() {
  // The tolerance keeps a rounding error from delaying a step. It can leave slightly less than
  // nothing owed, which StepFraction clamps.
  gameClock.inStep = gameClock.owedToPhysics >= STEP - ROUNDING;
  if (gameClock.inStep) gameClock.owedToPhysics -= STEP;
  return gameClock.inStep;
}

}  // namespace zorvath
