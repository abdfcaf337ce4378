/*
 * Drives the game through console commands and checks what the room looks like: which scene pieces
 * are active in which mode, and how the wipe swaps one room for the next. The tests read the
 * shared singletons GameBackground, Game and ClearScreen, so a test enters a mode before it looks
 * at the room. Frame counts matter in the wipe tests, because the picture of the old room, the
 * change behind it and the end of the sweep fall in different frames.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/core/clear_screen.h"
#include "game/core/game.h"
#include "game/core/game_background.h"
#include "game/fatalities/fatality_counter.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

class RoomDressing : public PlayTest {
 protected:
  // The wipe test relies on this size: its columns 100 and 700, and the 480 from which it takes
  // the row.
  RoomDressing() : PlayTest({.screenSize = {800, 480}}) { Run("skip-tutorials"); }

  static bool Shows(std::string_view path) { return GameBackground::instance().Child(path).IsActive(); }
};

TEST_F(RoomDressing, OnlyTheDungeonModeIsADungeon) {
  // The dungeon comes between two lab modes, so each piece has to switch over and back again.
  for (const int mode : {1, 4, 2}) {
    Run(Format("mode {}", mode));
    for (const std::string piece : {"scene/room", "door", "door/opening/door_top"}) {
      EXPECT_EQ(Shows(piece + "/dungeon"), mode == 4) << piece << " in mode " << mode;
      EXPECT_EQ(Shows(piece + "/lab"), mode != 4) << piece << " in mode " << mode;
    }
    Run("menu");
  }
}

TEST_F(RoomDressing, TheDungeonBoardCountsTheWallsOnlyWhereThereIsMoney) {
  for (const int mode : {4, 2}) {
    Run(Format("mode {}", mode));
    const auto& board = GameBackground::instance().Child("scene/fatalities_counter_dungeon").Get<FatalityCounter>();
    EXPECT_EQ(board.GetIconByWeapID(WeaponType::WALLS_WEAPONS) != nullptr, mode == 4) << "mode " << mode;
    EXPECT_NE(board.GetIconByWeapID(WeaponType::GUILLOTINE), nullptr) << "mode " << mode;
    Run("menu");
  }
}

TEST_F(RoomDressing, TheDesertsBackdropTakesTheRoomsPlace) {
  Run("mode 2");
  const Ref<Object> backdrop = GameBackground::instance().ShowDestroyerModeBack(Template("core/background/torch"));
  EXPECT_FALSE(Shows("scene/room"));
  EXPECT_TRUE(Shows("scene/destroyerBack"));
  GameBackground::instance().HideDestroyerModeBack();
  // After this frame the Ref must test false: hiding the backdrop also destroys it.
  RunFrames(1);
  EXPECT_TRUE(Shows("scene/room"));
  EXPECT_FALSE(backdrop);
}

TEST_F(RoomDressing, TheDoorsFigureEndsWhereTheDummyBeginsAndMakesOnlyOne) {
  Run("mode 2");
  Object& figure = GameBackground::instance().Child("door/opening/carrier/log");
  const Ragdoll* dummy = Game::instance().GetRagdoll();
  EXPECT_FALSE(figure.IsActive());
  for (const Sprite* piece : figure.GetAllBelow<Sprite>()) {
    if (piece->object().Name() == "helmetDrop") continue;
    EXPECT_LT(Distance(dummy->GetClosestPart(piece->Position()).Position(), piece->Position()), 0.02f)
        << piece->object().Path();
  }
  GameBackground::instance().OpenDoors();
  RunSeconds(2);
  // The same pointer means that opening the doors made no second dummy.
  EXPECT_EQ(Game::instance().GetRagdoll(), dummy);
}

TEST_F(RoomDressing, TheWipeShowsTheOldRoomAheadOfTheSweepAndTheNewOneBehind) {
  constexpr Pixel RED{255, 0, 0, 255};
  Run("mode 2");
  Object& stripe = Object::Create("stripe");
  stripe.SetLocalScale({30, 1});
  Sprite& sprite = stripe.Add<Sprite>();
  sprite.SetImage(SpriteImage::White());
  sprite.SetColor({1, 0, 0, 1});

  ClearScreen::instance().Clear(ClearScreen::CLEAR_FLOOR);
  RunFrames(2);
  // By now the picture is taken and the room has changed, so red can come from the picture alone:
  // at column 700 ahead of the sweep, not at 100 behind it.
  stripe.Destroy();
  RunFrames(8);
  const Picture screen = Renderer::Screenshot();
  // WorldToScreen counts y from the bottom and the picture's rows run from the top, hence the
  // subtraction.
  const int row = 480 - static_cast<int>(Camera::Main().WorldToScreen({0, 0}).y);
  EXPECT_NE(screen.At(100, row), RED);
  EXPECT_EQ(screen.At(700, row), RED);
  EXPECT_EQ(ClearScreen::instance().GetClearCam().camera().Target()->height(), 800);

  // Frames since Clear: 2 + 8 + 9 = 19 is still inside the wipe, and 22 is past its end.
  RunFrames(9);
  EXPECT_TRUE(ClearScreen::instance().inClear());
  RunFrames(3);
  EXPECT_FALSE(ClearScreen::instance().inClear());
}

// The first frame takes the picture, and the room changes behind it in the next.
TEST_F(RoomDressing, TheWipeChangesTheRoomInTheSecondFrame) {
  Run("mode 2\nplay");
  Game::instance().StopPlay();
  RunFrames(1);
  EXPECT_NE(Game::instance().GetRagdoll(), nullptr);
  EXPECT_FALSE(ClearScreen::instance().Child("ClearPlane").IsActive());
  RunFrames(1);
  EXPECT_EQ(Game::instance().GetRagdoll(), nullptr);
  EXPECT_TRUE(ClearScreen::instance().Child("ClearPlane").IsActive());
}

TEST_F(RoomDressing, AClearCommandDoesNotCancelTheNextDummy) {
  Run("mode 2\nplay");
  Game::instance().StopPlay();
  RunFrames(5);
  ASSERT_EQ(Game::instance().GetRagdoll(), nullptr);
  // The stop has already removed the dummy here; a second clear on top must not keep the new one
  // from arriving.
  ClearScreen::instance().Clear(ClearScreen::CLEAR_ALL);
  RunSeconds(2.5f);
  EXPECT_FALSE(Game::instance().IsInStop());
  EXPECT_NE(Game::instance().GetRagdoll(), nullptr);
}

}  // namespace
}  // namespace zorvath
