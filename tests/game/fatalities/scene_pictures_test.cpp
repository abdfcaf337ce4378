#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/render/gl/device.h"
#include "engine/render/picture_loader.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_image.h"
#include "game/grid/weapon_type.h"
#include "game/gui/skins/skin_manager.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

using namespace std::chrono_literals;

class ScenePictures : public PlayTest {
 protected:
  // What the thread has read once it has read all it was given.
  static int Read() {
    while (PictureLoader::instance().Reading()) std::this_thread::sleep_for(5ms);
    return PictureLoader::instance().PicturesRead();
  }

  // Whether a picture of the folder was read ahead. The driver has to read it itself afterwards.
  static bool WasReadAhead(std::string_view folder, std::size_t picture = 0) {
    return WasReadAhead(*SpriteImage::TexturesOf(folder).at(picture));
  }
  static bool WasReadAhead(const Texture& picture) { return PictureLoader::instance().Take(picture).has_value(); }

  // The pictures of the drawing or folder that the driver does not hold yet.
  static int NotHeld(std::string_view path) {
    const auto held = [](const auto& texture) { return gl::Device::instance().Holds(*texture); };
    return static_cast<int>(std::ranges::count_if(SpriteImage::TexturesOf(path), std::not_fn(held)));
  }
};

TEST_F(ScenePictures, AreReadAheadForTheRoomsWeaponsOnlyOnceAFrameIsDrawn) {
  Run("skip-tutorials\nmode 2\nplace 6 left -9.6 0\nplay\nseconds 1");
  EXPECT_EQ(Read(), 0) << "nothing is drawn";

  Renderer::DrawOffscreen();
  const auto gunScene = static_cast<int>(SpriteImage::TexturesOf("fatalities/lab/plasmality").size());
  const auto mineScene = static_cast<int>(SpriteImage::TexturesOf("fatalities/lab/minality").size());
  const int read = Read();
  EXPECT_GE(read, gunScene + SpriteImage::TexturesOf("fatalities/lab/wallality").size());
  Run("stop\nplace 0 floor 2 -4.3\nplay");
  const int mine = NotHeld("weapons/lab/mine/mine.svg");
  Renderer::DrawOffscreen();
  EXPECT_EQ(Read(), read + mineScene + mine) << "what the last play read and did not show is kept";

  Run("kill 6");
  Renderer::DrawOffscreen();
  Run("seconds 1");
  EXPECT_EQ(Read(), read + mineScene + mine) << "the scene took the pictures read for it";
}

// Beside the scenes': what the weapons show as they fire and hit, from their own drawings and from those that their
// shots and effects name elsewhere, and the pause screen's.
TEST_F(ScenePictures, AreReadBesideWhatTheRoomsWeaponsAndThePauseScreenShow) {
  Run("skip-tutorials\nmode 2\nplace 6 left -9.6 0\nplace 28 right 9.6 0\nplay");
  Renderer::DrawOffscreen();
  Read();
  const auto readAhead = [](std::string_view sprite) { return WasReadAhead(*SpriteImage::Load(sprite).GetTexture()); };
  EXPECT_TRUE(readAhead("weapons/lab/gun/gun.svg#flash"));
  EXPECT_TRUE(readAhead("weapons/common/beams.svg#laser")) << "the laser's beam";
  EXPECT_TRUE(readAhead("gui/pause/door.svg#emblem"));
  EXPECT_FALSE(readAhead("weapons/lab/rocket/rocket.svg#rocket"));
}

// The dungeon's crate hurts a dummy thrown against it as the block does, so it stands for the block in the category
// of the other weapons.
TEST_F(ScenePictures, AreReadAheadForACategoryThatTheCrateCompletesInPlaceOfTheBlock) {
  Run("skip-tutorials\nmode 2\nmoney 99999\nplace 57 centre 5 0\nplace 1 floor -6 -4.5\nplace 58 floor 6 -4.5\n"
      "place 32 centre -6 1\nplace 21 centre 1 -2\nplace 23 ceiling 3 4\nplace 25 left -9.6 2\n"
      "place 27 centre -3 -2\nplace 64 centre 6 2.5\nplace 65 centre -6 -2\n"
      "play\nmove-dummy 2 0.3\npush-dummy 40 0\nframes 20");
  EXPECT_GT(Number(Format("hits.{}", static_cast<int>(BLOCK))), 0);
  Renderer::DrawOffscreen();
  Read();
  EXPECT_TRUE(WasReadAhead("fatalities/categories/funality"));
  EXPECT_FALSE(WasReadAhead("fatalities/categories/cupcakeality")) << "the room holds one category alone";
}

TEST_F(ScenePictures, AreReadAheadForEveryWeaponThatTheHandTakesDuringAPlay) {
  Run("skip-tutorials\nmode 5\nplay\nseconds 1\nhold MACE");
  Renderer::DrawOffscreen();
  Read();
  EXPECT_TRUE(WasReadAhead("fatalities/lab/hookality"));

  // The axe kills as the dungeon's; the mace's scene stays expected until the play ends.
  Run("hold AXE");
  Renderer::DrawOffscreen();
  Read();
  EXPECT_TRUE(WasReadAhead("fatalities/dungeon/axeality"));
  EXPECT_TRUE(WasReadAhead("fatalities/lab/hookality", 1));
  EXPECT_FALSE(WasReadAhead("fatalities/lab/sawality"));
}

TEST_F(ScenePictures, AreReadAheadForTheWoundsOfTheSkinThatTheDummyWears) {
  Run("skip-tutorials\nmode 2\nplace 6 left -9.6 0");
  SkinManager::instance().SetSkin(SkinEnum::Robot);
  Run("play\nseconds 1");
  Renderer::DrawOffscreen();
  Read();
  EXPECT_TRUE(WasReadAhead("ragdoll/robot/chest.svg"));
  EXPECT_TRUE(WasReadAhead("ragdoll/log/chest.svg")) << "its burns are the log's";
  EXPECT_FALSE(WasReadAhead("ragdoll/zombie/chest.svg"));
}

}  // namespace
}  // namespace zorvath
