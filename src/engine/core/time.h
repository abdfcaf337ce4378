#pragma once

#include <cstdint>

namespace zorvath {

// The game's clock. It counts frames and never reads the wall clock, so a run can be repeated exactly.
class Time {
 public:
  static constexpr int FRAME_RATE = 30;
  // Real seconds in a frame, and scaled seconds in a physics step.
  static constexpr float FRAME = 1.f / FRAME_RATE;
  static constexpr float STEP = 0.02f;
  // Sums of frame times are compared within this, so that thirty frames make a second however they round.
  static constexpr float ROUNDING = 1e-4f;

  // Scaled seconds in this frame; inside a physics step, STEP.
  static float Delta();
  // Scaled and real seconds since the engine started.
  static float Now();
  static float RealNow();
  static std::int64_t Frame();

  // The scale this frame runs at. A new one takes effect with the next frame; 0 pauses.
  static float Scale();
  static void SetScale(float scale);

  // How far the frame has run past the last physics step, as a share of a step.
  static float StepFraction();

 private:
  friend class Engine;
  static void Reset();
  static void BeginFrame();
  // Enters the next physics step that this frame owes, or leaves the last and returns false.
  static bool NextStep();
};

}  // namespace zorvath
