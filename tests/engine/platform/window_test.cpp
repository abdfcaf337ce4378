#include "engine/platform/window.h"

#include <gtest/gtest.h>

namespace zorvath {
namespace {

// The window opens in the desktop's own shape, so that the room and the bars fill it as they would the full screen.
TEST(Window, OpensInTheDesktopsShapeWithinWhatThePanelsLeave) {
  struct Case {
    glm::ivec2 desktop, usable, expected;
  };
  for (const auto& [desktop, usable, expected] : {
           Case{{1920, 1080}, {1920, 1080}, {1632, 918}},
           Case{{1024, 768}, {1024, 768}, {870, 652}},
           Case{{1680, 1050}, {1680, 1010}, {1373, 858}},
           Case{{2560, 1080}, {2560, 1040}, {2095, 884}},
           // No smaller than the game can be used at.
           Case{{800, 600}, {800, 560}, {640, 476}},
           Case{{640, 360}, {640, 360}, {640, 360}},
       }) {
    const glm::ivec2 size = StartingWindowSize(desktop, usable);
    EXPECT_EQ(size, expected) << desktop.x << " x " << desktop.y;
    EXPECT_LE(size.x, usable.x);
  }
}

}  // namespace
}  // namespace zorvath
