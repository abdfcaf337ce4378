#pragma once

#include <gtest/gtest.h>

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
};

}  // namespace zorvath
