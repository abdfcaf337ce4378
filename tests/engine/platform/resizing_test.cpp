#include <cstdlib>

#include "engine/engine.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

constexpr Vec2 SIZE{1280, 720};
// What a player can drag a window to, and what a window system may report on the way.
constexpr Vec2 ODD_SIZES[] = {{1, 1}, {4000, 120}, {120, 2400}, {1, 1}, {641, 359}};

// Pixels that differ clearly, as a share of the columns from `left` on.
float ShareChanged(const Picture& before, const Picture& after, int left) {
  int changed = 0;
  for (int y = 0; y < before.height; ++y) {
    for (int x = left; x < before.width; ++x) {
      const Pixel &a = before.At(x, y), &b = after.At(x, y);
      changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 48;
    }
  }
  return static_cast<float>(changed) / static_cast<float>((before.width - left) * before.height);
}

class Resizing : public PlayTest {
 protected:
  Resizing() : PlayTest({.screenSize = SIZE}) {}

  // Drawn at each odd size in turn, then back at the first, once the camera has settled.
  Picture AfterOddSizes() {
    for (const Vec2 size : ODD_SIZES) {
      Engine::instance().SetScreenSize(size);
      RunFrames(3);
      const Picture odd = Renderer::Screenshot();
      EXPECT_EQ(Vec2(odd.width, odd.height), size);
    }
    Engine::instance().SetScreenSize(SIZE);
    RunSeconds(5);
    return Renderer::Screenshot();
  }
};

struct Moment {
  const char* name;
  const char* script;
  // The dummy swings on the menu's left and a play moves on while the sizes change.
  int left;
  float mostChanged;
};

constexpr Moment MOMENTS[] = {
    {"main menu", "frames 1", 700, 0.02f},
    {"building", "skip-tutorials\nmode 2\nplace 6 left -9.6 0\nseconds 5", 0, 0.02f},
    {"pause menu", "click b_Pause\nseconds 1", 0, 0.02f},
    {"playing", "click mainMenuButtons/play\nseconds 0.5\nplay\nseconds 1", 0, 0.25f},
};

TEST_F(Resizing, OddSizesLeaveThePictureAsItWas) {
  for (const Moment& moment : MOMENTS) {
    Run(moment.script);
    const Picture before = Renderer::Screenshot();
    const Picture after = AfterOddSizes();
    ASSERT_EQ(Vec2(after.width, after.height), SIZE);
    EXPECT_LT(ShareChanged(before, after, moment.left), moment.mostChanged) << moment.name;
  }
  Run("stop\nexpect state == build");
}

}  // namespace
}  // namespace zorvath
