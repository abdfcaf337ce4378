/*
 * These tests drive the screens for saving and loading rooms by script and check both the
 * interface and the files in the data folder. The fixture places one weapon in mode 2, and a test
 * usually saves that room, changes the mode, the wallet or the disk, and opens the list again.
 * Rows are addressed by position, so what room0 means depends on which rooms have been saved.
 * Failed writes are staged with real obstacles on the disk, such as a directory or a full device
 * in the place of the file.
 */
#include <fstream>

#include "engine/render/picture.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/game_save.h"
#include "game/core/localization.h"
#include "game/core/save/data_folder.h"
#include "game/core/weapon_levels.h"
#include "game/grid/building_gui.h"
#include "game/gui/pause/pause_menu.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

class RoomScreens : public PlayTest {
 protected:
  RoomScreens() { Run("skip-tutorials\nmode 2\nplace 6 left -9.6 0"); }

  void Open(std::string_view button) { Run(Format("click b_Pause\nseconds 0.5\nclick {}\nseconds 0.5", button)); }
  void Save(std::string_view name) {
    Open("save_room");
    // The wait after the click gives the screen time to close and the room's picture time to be
    // written.
    Run(Format("type {}\nclick panel/save\nseconds 0.6", name));
  }
  static Object& Info(std::string_view path) { return Object::Named("room_info").Child(path); }
  static bool CanLoad() { return Info("load").Get<Control>().IsInteractable(); }
};

TEST_F(RoomScreens, ARoomLoadsInAnotherModeOnceTheWeaponsUpgradesAndMoneyAreThere) {
  // The name mixes two scripts and a space, so it has to survive typing, the file name and the
  // picture's path unchanged.
  Save("Тир 射的");
  EXPECT_FALSE(PauseMenu::instance().isShowing());
  EXPECT_EQ(ReadPng(DataFolder() / "Тир 射的.png").value().width, 960);

  Run("menu\nmode 1\nmoney 9000");
  Open("load_room");
  // The row is clicked again after each change below, so that the panel is judged by the new
  // state.
  Run("click room0");
  EXPECT_FALSE(CanLoad()) << "the gun is locked";
  BuildingGUI::instance().OpenWeapon(GUN, false);
  Run("click room0");
  EXPECT_FALSE(CanLoad()) << "the gun is not upgraded";
  WeaponLevels::SetWeaponLevelsToMax();
  const int cost = GameSave::GetRoomCost(GameSave::GetRoomsList().at(0));
  // One dollar short still refuses the room, and the panel names the missing dollar. With exactly
  // the cost the room loads and the wallet ends at 0.
  Run(Format("money {}\nclick room0", cost - 1));
  EXPECT_FALSE(CanLoad());
  EXPECT_EQ(Info("money_info").Get<zorvath::Text>().GetText(), "- $1");

  Run(Format("money {}\nclick room0\nclick room_info/load\nexpect dollars == 0", cost));
  Run("click panel/back\nclick mainMenuButtons/play\nexpect screen == INGAME");
}

// Where nothing is paid for, a room shows no price, and one that costs more than the wallet loads.
TEST_F(RoomScreens, OnlyAModeThatPaysShowsARoomsPrice) {
  Save("guns");
  for (const auto& [mode, priced] : {std::pair{2, false}, {3, false}, {1, true}, {6, true}}) {
    Run(Format("menu\nmode {}\nmoney 0", mode));
    if (mode == 3) Save("dunes");
    Open("load_room");
    Run("click room0");
    EXPECT_EQ(Info("picture/cost_dollars").IsActive(), priced) << "in mode " << mode;
    // The wallet is empty, so loading is demanded only of the modes that show no price.
    EXPECT_TRUE(priced || CanLoad()) << "in mode " << mode;
  }
}

TEST_F(RoomScreens, ARoomWithTheOtherSetsWeaponsIsRefused) {
  Save("guns");
  // The wallet is filled so that money cannot be the reason for the refusal; the note has to show
  // as well.
  Run("menu\nmode 4\nmoney 9000");
  Open("load_room");
  Run("click room0");
  EXPECT_FALSE(CanLoad());
  EXPECT_TRUE(Info("picture/note").IsActive());
}

TEST_F(RoomScreens, ARefusedNameOrAFailedWriteKeepsTheScreenOpen) {
  // A directory under the room's file name makes the write fail, since a file cannot replace it.
  std::filesystem::create_directory(DataFolder() / "taken.sroom");
  Open("save_room");
  // The first entry types nothing and so tries the empty name; the last holds a path separator.
  for (const char* typing : {"frames 1", "type taken", "type /.."}) {
    Run(Format("{}\nclick panel/save\nexpect screen == SAVE", typing));
    EXPECT_TRUE(Object::Find("complaint")) << typing;
  }
}

// The banner over every screen tells of the player's saves besides the progress: a room's picture, and the settings.
// It faces the other way in a right-to-left language.
TEST_F(RoomScreens, APictureOrTheSettingsThatDoNotReachTheDiskAreShown) {
  // A banner that is absent and one that is hidden both count as none, and the lookup is repeated
  // on each call.
  const auto banner = [] {
    Object* found = Object::Find("SaveNotice/banner");
    return found && found->IsActive() ? found : nullptr;
  };
  const auto told = [&] { return banner()->Child("text").Get<zorvath::Text>().GetText(); };
  const auto markX = [&] { return banner()->Child("mark").LocalPosition().x; };

  // Writes to /dev/full fail for want of space. The link sits under the picture's temporary name,
  // so the room itself is still saved and only the picture is lost.
  std::filesystem::create_symlink("/dev/full", DataFolder() / "plain.png.tmp");
  Save("plain");
  EXPECT_TRUE(FileExists(DataFolder() / "plain.sroom"));
  ASSERT_NE(banner(), nullptr);
  EXPECT_EQ(told(), Localization::GetText("room_picture_not_saved"));
  EXPECT_LT(markX(), 0);
  // The first notice has to be gone before the settings fail, or the next check could find the old
  // banner.
  Run("seconds 7");
  EXPECT_EQ(banner(), nullptr);

  std::filesystem::create_symlink("/dev/full", DataFolder() / "settings.yaml.tmp");
  Run(Format("language {}\nseconds 1.5", static_cast<int>(Language::AR)));
  ASSERT_NE(banner(), nullptr);
  EXPECT_EQ(told(), Localization::GetText("settings_not_saved"));
  EXPECT_GT(markX(), 0);
  EXPECT_LT(banner()->Child("text").LocalPosition().x, 0);
  Run("language 0");
  EXPECT_LT(markX(), 0) << "it turns with the language";
}

TEST_F(RoomScreens, APictureGoesWithTheLastRoomOfItsName) {
  Save("twin");
  // Two room files now share one picture. Deleting the first must keep it for the other, and
  // deleting the second removes it.
  std::filesystem::copy(DataFolder() / "twin.sroom", DataFolder() / "twin.room");
  Open("load_room");
  for (bool pictureStays : {true, false}) {
    Run("click room0\nclick room_info/delete\nframes 2");
    EXPECT_EQ(FileExists(DataFolder() / "twin.png"), pictureStays);
  }
  EXPECT_TRUE(GameSave::GetRoomsList().empty());
}

TEST_F(RoomScreens, ALongListScrollsAndADamagedRoomShowsAsItself) {
  Save("a");
  // Numbers of three digits keep the files in the same order by name as by number, so b100 comes
  // right after a.
  for (int i = 100; i < 300; ++i) std::ofstream(DataFolder() / Format("b{}.sroom", i)) << "rubbish";
  Open("load_room");
  // A sound room is chosen first, so its name and its load button must not linger when the damaged
  // one is clicked.
  Run("click room0\nclick room1");
  EXPECT_EQ(Info("picture/name").Get<zorvath::Text>().GetText(), "b100");
  EXPECT_FALSE(CanLoad());
  Run("drag -7.6 -3 -7.6 3");
  EXPECT_GT(Object::Named("rooms_list/view").Get<ScrollView>().Offset(), 300);
}

}  // namespace
}  // namespace zorvath
