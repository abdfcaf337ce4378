/*
 * Quits and restarts the game at chosen moments, then checks through play scripts that the saved
 * room and money survive, and that a GIF cut off while being written leaves no file behind.
 */
#include "engine/engine.h"
#include "game/grid/placement_grid.h"
#include "game/gui/replay/gif_preview_gui.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

// Closing the window in the middle of anything, as the main loop does it: the frame under way ends, and the game goes.
class Closing : public PlayTest {
 protected:
  void CloseAndReopen() {
    Engine::instance().RequestQuit();
    RunFrames(1);
    Restart();
  }
};

struct Moment {
  const char* name;
  const char* script;
};

// Each begins in the sandbox with a gun placed.
constexpr Moment MOMENTS[] = {
    {"building", "frames 1"},
    {"playing", "play\nuntil hits.6 > 0 within 10"},
    {"in a finishing scene", "play\nkill 6\nuntil state == fatality within 5"},
    {"in the pause menu", "click b_Pause\nseconds 0.5"},
    {"on the screen that saves a room", "click b_Pause\nseconds 0.5\nclick save_room\nseconds 0.5\ntype den"},
    {"saving a room", "click b_Pause\nseconds 0.5\nclick save_room\nseconds 0.5\ntype den\nclick panel/save"},
    {"while stopping", "play\nseconds 1\nclick b_StopGame\nframes 5"},
};

TEST_F(Closing, AtAnyMomentKeepsTheRoomAndTheWallet) {
  Run("skip-tutorials");
  for (const Moment& moment : MOMENTS) {
    Run("mode 2\nplace 6 left -9.6 0");
    Run(moment.script);
    CloseAndReopen();
    ASSERT_NO_THROW(Run("mode 2\nexpect weapons.0 == 6\nexpect dollars >= 0")) << moment.name;
    // The room outlives the restart, as the line above has just checked, so it is emptied here or
    // the next moment would begin with this one's gun.
    PlacementGrid::instance().DoCLearAllSilent();
    Run("menu");
  }
}

TEST_F(Closing, WhileAGifIsWrittenLeavesNoneHalfWritten) {
  Run("skip-tutorials\nmode 2\nplay\nseconds 3");
  GIFPreviewGUI::instance().ShowPreview();
  Run("seconds 1");
  GIFPreviewGUI::instance().SavePreview();
  RunFrames(3);
  // The save must still be running after three frames, or the close would not interrupt it.
  ASSERT_TRUE(GIFPreviewGUI::instance().inGifSave());
  const std::filesystem::path folder = GIFPreviewGUI::GetGIFSFolder();
  CloseAndReopen();
  std::error_code missing;
  // On an error is_empty gives false and sets the code, so a folder that was never made passes
  // too.
  EXPECT_TRUE(std::filesystem::is_empty(folder, missing) || missing);
  Run("mode 2\nplay\nseconds 1\nstop");
}

}  // namespace
}  // namespace zorvath
