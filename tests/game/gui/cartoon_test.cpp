/*
 * Starts the game with the cartoon on and checks that a tap in its first moments is ignored, a
 * later one ends it, and a return to the menu doesn't replay it.
 */
#include "support/play_test.h"

namespace zorvath {
namespace {

class CartoonTest : public PlayTest {
 protected:
  CartoonTest() : PlayTest({.features = {"cartoon"}}) {}
  static bool IsPlaying() { return Object::Find("cartoon(Clone)") != nullptr; }
};

TEST_F(CartoonTest, ANewcomerSkipsOnlyAfterTheBeginningAndSeesItOnce) {
  Run("frames 5\ntap 3 3\nseconds 3");
  EXPECT_TRUE(IsPlaying());
  Run("tap 3 3\nseconds 1");
  EXPECT_FALSE(IsPlaying());
  EXPECT_TRUE(Object::Find("Backdrop"));
  Run("skip-tutorials\nmode 2\nmenu\nframes 5");
  EXPECT_FALSE(IsPlaying());
}

}  // namespace
}  // namespace zorvath
