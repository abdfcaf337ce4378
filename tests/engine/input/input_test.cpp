/*
 * Feeds raw mouse, touch and key events into an Input and checks the state that each BeginFrame
 * makes of them. Events wait between frames, and a press and its release are spread over two
 * frames so that neither is lost.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace zorvath {
namespace {

TEST(Input, AClickQuickerThanAFrameIsSeenAsAPressAndThenARelease) {
  Input input;
  input.FeedMouseMove({10, 20});
  input.FeedMouseButton(0, true);
  input.FeedMouseButton(0, false);
  // This move comes after the release, so the pointer must stay at (10, 20) for both phases of the
  // click and jump only on the third frame.
  input.FeedMouseMove({500, 500});

  for (const Touch::Phase phase : {Touch::Phase::began, Touch::Phase::ended}) {
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, phase);
    EXPECT_EQ(input.MousePressed(), phase == Touch::Phase::began);
    EXPECT_EQ(input.Pointer(), Vec2(10, 20));
  }
  input.BeginFrame();
  EXPECT_TRUE(input.Touches().empty());
  EXPECT_EQ(input.Pointer(), Vec2(500, 500));
}

TEST(Input, TheRightButtonIsASecondFingerOnlyBesideTheLeftAndWithMultiTouch) {
  struct Case {
    bool left, multiTouch;
    std::size_t fingers;
  };
  // Without the left button the right one makes no finger at all, yet still counts as held.
  for (const auto [left, multiTouch, fingers] : {Case{true, true, 2}, Case{true, false, 1}, Case{false, true, 0}}) {
    Input input;
    input.SetMultiTouch(multiTouch);
    input.FeedMouseButton(0, left);
    input.FeedMouseButton(1, true);
    input.BeginFrame();
    EXPECT_EQ(input.Touches().size(), fingers);
    EXPECT_TRUE(input.MouseHeld(1));
  }
}

TEST(Input, OnlyTheFirstFingerIsTheMouseAndLosingFocusLiftsAll) {
  Input input;
  input.FeedTouchDown(0, {1, 1});
  input.FeedTouchDown(1, {9, 9});
  input.FeedKey(Key::space, true);
  input.BeginFrame();
  EXPECT_EQ(input.Pointer(), Vec2(1, 1));
  input.FeedReleaseAll();
  input.BeginFrame();
  EXPECT_TRUE(input.MouseReleased());
  EXPECT_TRUE(input.Released(Key::space));
  // The lifted fingers remain for one frame as ended and are gone in this one.
  input.BeginFrame();
  EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
}  // namespace zorvath
