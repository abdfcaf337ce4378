/*
 * These tests record play through scripted input and check what the replay and its GIF export make
 * of it. Two helpers read a finished GIF back with giflib, one giving the pictures a viewer would
 * show and the other the delays, so the expectations rest on the file and not on the encoder's own
 * state. The replay fixture starts a play, waits for a given number of recorded frames, opens the
 * preview, and then drags the trim limits or saves. Saving runs on after the click, so a test has
 * to wait for the export to end before it decodes the file.
 */
#include <gif_lib.h>

#include <fstream>
#include <numeric>

#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/gif_encoder.h"
#include "engine/render/sketch.h"
#include "engine/render/texture.h"
#include "game/gui/replay/gif_preview_gui.h"
#include "game/gui/replay/gif_time_line.h"
#include "support/play_test.h"
#include "support/same_draw_list.h"

namespace zorvath {
namespace {

namespace fs = std::filesystem;

// What a viewer shows of a file, frame by frame.
std::vector<Picture> Decode(const fs::path& file) {
  std::vector<Picture> frames;
  GifFileType* gif = DGifOpenFileName(file.c_str(), nullptr);
  // A file that cannot be opened gives an empty list, so a test that counts pictures fails there
  // and goes no further into giflib.
  if (!gif) return frames;
  EXPECT_EQ(DGifSlurp(gif), GIF_OK);
  // One screen serves all the frames, because a GIF frame may hold only what changed since the one
  // before.
  Picture screen(gif->SWidth, gif->SHeight);
  for (int frame = 0; frame < gif->ImageCount; ++frame) {
    GraphicsControlBlock control;
    DGifSavedExtensionToGCB(gif, frame, &control);
    const SavedImage& image = gif->SavedImages[frame];
    for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
      // The raster shares its index with the screen, so an image has to cover the whole screen and
      // bring its own colour table.
      const GifColorType color = image.ImageDesc.ColorMap->Colors[image.RasterBits[i]];
      // A transparent pixel keeps the colour that an earlier frame left on the screen; without
      // this test it would be painted with the table's filler colour.
      if (image.RasterBits[i] != control.TransparentColor) screen.pixels[i] = {color.Red, color.Green, color.Blue, 255};
    }
    frames.push_back(screen);
  }
  DGifCloseFile(gif, nullptr);
  return frames;
}

// In hundredths of a second.
std::vector<int> Delays(const fs::path& file) {
  std::vector<int> delays;
  GifFileType* gif = DGifOpenFileName(file.c_str(), nullptr);
  if (!gif) return delays;
  EXPECT_EQ(DGifSlurp(gif), GIF_OK);
  for (int frame = 0; frame < gif->ImageCount; ++frame) {
    GraphicsControlBlock control;
    DGifSavedExtensionToGCB(gif, frame, &control);
    delays.push_back(control.DelayTime);
  }
  DGifCloseFile(gif, nullptr);
  return delays;
}

// The ramp has 64 x 64 = 4096 different colours, while a GIF table holds at most 256, so the first
// picture can only come close: 16 steps of 255 are allowed per channel. The second picture is the
// same input again and has to decode to exactly the same pixels, or a still scene would flicker.
TEST(GifEncoder, ThousandsOfColoursComeBackCloseAndAStillFrameStaysAsItWas) {
  Picture ramp(64, 64);
  for (uint8_t y = 0; y < 64; ++y) {
    for (uint8_t x = 0; x < 64; ++x) ramp.At(x, y) = {uint8_t(x * 4), uint8_t(y * 4), 0, 255};
  }
  GifEncoder encoder(64, 64, 33);
  encoder.AddFrame(ramp);
  encoder.AddFrame(ramp);
  const TemporaryFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder.Path() / "ramp.gif", encoder.Finish()));

  const std::vector<Picture> frames = Decode(folder.Path() / "ramp.gif");
  ASSERT_EQ(frames.size(), 2);
  EXPECT_EQ(frames[0].pixels, frames[1].pixels);
  for (std::size_t i = 0; i < ramp.pixels.size(); ++i) {
    ASSERT_NEAR(frames[0].pixels[i].r, ramp.pixels[i].r, 16);
    ASSERT_NEAR(frames[0].pixels[i].g, ramp.pixels[i].g, 16);
  }
}

// Most weapons of the busy room, which draw with every kind of call: sprites, sparks, lightning, texts, meshes. The
// interface adds nine-slices, clips and materials that change within a drawable.
class RecordedFrames : public PlayTest {
 protected:
  RecordedFrames() {
    Run("skip-tutorials\nmode 2\nmoney 90000\nplace 4 left -9.6 -3.6\nplace 6 left -9.6 0\nplace 69 left -9.6 1.8\n"
        "place 14 left -9.6 3.6\nplace 19 right 9.6 -3.6\nplace 25 right 9.6 0\nplace 30 right 9.6 3.6\n"
        "place 11 centre 5 0\nplay");
  }
};

// Two ways to the same draw list are compared for both cameras: the one laid from the camera's
// note and the one from looking at the scene directly. With 7 frames between comparisons, 24
// rounds cover 168 frames of the fight.
TEST_F(RecordedFrames, LayTheListThatALookWouldHaveLaid) {
  Camera& gif = Camera::Main().object().Child("GIF Camera").Get<Camera>();
  for (int frame = 0; frame < 24; ++frame) {
    Run("frames 7");
    for (const Camera* camera : {&Camera::Main(), &gif}) {
      ExpectSameList(camera->Note().Lay(), camera->Look());
      // Stops at the first frame that differs, which would otherwise be buried under the
      // differences of the later ones.
      ASSERT_FALSE(HasFailure()) << "frame " << frame;
    }
  }
}

class Replay : public PlayTest {
 protected:
  Replay() { Run("skip-tutorials\nmode 2\nplay"); }

  static GIFPreviewGUI& replay() { return GIFPreviewGUI::instance(); }
  static fs::path Gif(int number) { return GIFPreviewGUI::GetGIFSFolder() / Format("zorvath{}.gif", number); }
  static GIFPreviewDragable& Handle(std::string_view name) {
    return Object::Named("window/panel/progress").Child(name).Get<GIFPreviewDragable>();
  }

  void OpenWith(int frames) {
    // The wait is for an exact count, so the recording must not hold more than this number
    // already.
    RunUntil([&] { return replay().frameCount() == frames; }, "the recording");
    replay().ShowPreview();
    Run("seconds 1.5");
  }
  // To a place on the bar, which is 1000 wide.
  void Drag(std::string_view name, float x) {
    // The bar's own space is turned into world space for x alone; y stays the handle's, which
    // keeps the drag level.
    const Vec2 from = Handle(name).Position(), to = Handle(name).object().Parent()->ToWorld({x, 0});
    Run(Format("drag {} {} {} {}", from.x, from.y, to.x, from.y));
  }
  void Save() {
    Run("click panel/save");
    // The click only starts the export. The file can be read once the flag has dropped.
    RunUntil([] { return !replay().inGifSave(); }, "the export");
    Run("seconds 0.5");
  }
};

// Recording for 21 seconds fills the buffer to its limit and no further. Opening the preview halts
// the game, closing it sets the speed back to 1, and stopping the play empties the recording.
TEST_F(Replay, KeepsTheLatestFramesOfThisPlayOnly) {
  Run("seconds 21");
  EXPECT_EQ(replay().frameCount(), GIFPreviewGUI::TOTAL_REPLAY_FRAMES);
  Run("click gifButton\nseconds 0.5\nexpect speed == 0\nclick panel/close\nexpect speed == 1\nstop\nseconds 1");
  EXPECT_EQ(replay().frameCount(), 0);
}

TEST_F(Replay, ATrimIsPlayedAndSavedThereAndBackAndForgottenOnReopening) {
  OpenWith(20);
  Drag("A", 260);
  Drag("B", 510);
  // The position was before the new lower limit, and 260 of 1000 on a bar of 20 frames falls on
  // frame 5.
  EXPECT_EQ(replay().currFrame(), 5) << "the limit pushes the position along";
  Run("click panel/play\nseconds 2");
  EXPECT_EQ(replay().currFrame(), 10);

  Run("click panel/reverse");
  Save();
  const std::vector<Picture> frames = Decode(Gif(1));
  // Frames 5 to 10 are six pictures. Reverse adds the way back without repeating either end, which
  // is 9, 8, 7 and 6.
  ASSERT_EQ(frames.size(), 6 + 4);
  EXPECT_EQ(std::pair(frames[0].width, frames[0].height), std::pair(768, 354));
  EXPECT_NE(frames[0].pixels, frames[5].pixels);

  // Reverse is switched back first, so that the 20 pictures counted below depend on the trim
  // alone.
  Run("click panel/reverse");
  replay().HidePreview();
  OpenWith(20);
  Save();
  EXPECT_EQ(Decode(Gif(2)).size(), 20);
}

TEST_F(Replay, AGifRunsAsLongAsWhatItShows) {
  OpenWith(30);
  Save();
  const std::vector<int> delays = Delays(Gif(1));
  ASSERT_EQ(delays.size(), 30);
  // Two seconds over 30 pictures is 6.67 hundredths each, which a GIF cannot store. A fixed 6
  // would add up to 180 and a fixed 7 to 210; twenty sevens and ten sixes give exactly 200.
  EXPECT_EQ(std::accumulate(delays.begin(), delays.end(), 0), 200) << "every second frame of two seconds";
  EXPECT_EQ(*std::ranges::min_element(delays), 6);
  EXPECT_EQ(*std::ranges::max_element(delays), 7);
}

// The save ends on the frame that the count of pictures sets, however long the worker takes over them: on the clock, a
// script would play otherwise on another machine or under another load.
TEST_F(Replay, ASaveTakesAsManyFramesOnASlowWorker) {
  const auto framesToSave = [this] {
    const double start = Number("frame");
    Save();
    return Number("frame") - start;
  };
  OpenWith(20);
  const double quick = framesToSave();
  // Nine times the pixels to encode, each batch well beyond a frame's time.
  Camera::Main().object().Child("GIF Camera").Get<Camera>().SetTarget(Texture::RenderTarget(3 * 768, 3 * 354));
  EXPECT_EQ(framesToSave(), quick);
  // The width proves that the second export really used the larger target, without which the equal
  // frame counts would mean nothing.
  EXPECT_EQ(Decode(Gif(2)).at(0).width, 3 * 768);
}

TEST_F(Replay, TheLimitsStayOnTheBarAndApart) {
  OpenWith(4);
  // B goes first: it is held at the end of the bar, and A, pulled past it, then has to stop short
  // of B by the offset.
  Drag("B", 1200);
  Drag("A", 1100);
  EXPECT_EQ(Handle("B").X(), 1000);
  EXPECT_EQ(Handle("A").X(), 1000 - GifPreviewProgressBar::OFFSET);
}

TEST_F(Replay, NoGifIsOverwrittenAndAnEmptyRecordingWritesNone) {
  fs::create_directory(GIFPreviewGUI::GetGIFSFolder());
  // Numbers 1 to 60 stay free, yet the next file is 121: the number follows the highest one and
  // fills no gaps. The range crosses from two digits to three, so comparing names as text would
  // take 99 for the highest and arrive at 100, which exists.
  for (int number = 61; number <= 120; ++number) std::ofstream(Gif(number)) << "older";
  OpenWith(3);
  Save();
  EXPECT_EQ(Decode(Gif(121)).size(), 3);

  replay().ClearReplay();
  replay().SavePreview();
  Run("seconds 1");
  EXPECT_FALSE(fs::exists(Gif(122)));
}

TEST_F(Replay, WhatAKilledSaveLeftIsGoneByTheNextMode) {
  fs::create_directory(GIFPreviewGUI::GetGIFSFolder());
  std::ofstream(Gif(1).string() + ".tmp") << "half a GIF";
  std::ofstream(Gif(2)) << "older";
  // Entering a mode clears the unfinished file away, while the finished GIF beside it has to stay.
  Run("menu\nmode 2");
  EXPECT_FALSE(fs::exists(Gif(1).string() + ".tmp"));
  EXPECT_TRUE(fs::exists(Gif(2)));
}

TEST_F(Replay, AnExportOutlivesItsRecordingAndEndsQuietlyWithTheMode) {
  OpenWith(12);
  replay().SavePreview();
  // The recording is emptied while the export is under way, so the export must have its own hold
  // on the 12 frames.
  replay().ClearReplay();
  RunUntil([] { return !replay().inGifSave(); }, "the export");
  EXPECT_EQ(Decode(Gif(1)).size(), 12);

  replay().HidePreview();
  OpenWith(30);
  replay().SavePreview();
  // Leaving for the menu in the middle of an export must leave no GIF under the final name.
  Run("menu");
  EXPECT_FALSE(fs::exists(Gif(2)));
}

}  // namespace
}  // namespace zorvath
