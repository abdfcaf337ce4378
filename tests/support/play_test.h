#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "play/play.h"

namespace zorvath {

// The real game at its main menu, with an empty data folder. A test plays it with `Run("mode 2\nplay")` and looks at it
// through `Number("dollars")` or the game's own classes. A failed command or a counted error fails the test.
class PlayTest : public testing::Test, protected Play {
 protected:
  explicit PlayTest(EngineOptions options = {}) : Play(std::move(options)) {}
  ~PlayTest() override { EXPECT_EQ(ErrorCount(), 0) << LastError(); }

  using Play::Run;

  // Runs on until a stretch of frames that ran at this play speed has ended, and counts them.
  int FramesAtSpeed(float speed, int within = 300) {
    int frames = 0;
    for (int frame = 0; frame < within; ++frame) {
      RunFrames(1);
      if (std::abs(Time::Delta() - speed * Time::FRAME) < 1e-7f)
        ++frames;
      else if (frames > 0)
        return frames;
    }
    ADD_FAILURE() << "no stretch at speed " << speed << " ended within " << within << " frames";
    return frames;
  }
};

}  // namespace zorvath
