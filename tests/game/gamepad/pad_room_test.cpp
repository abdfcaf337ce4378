#include "engine/input/input.h"
#include "engine/ui/user_interface.h"
#include "game/core/game_save.h"
#include "game/gamepad/my_input_manager.h"
#include "game/gamepad/navigation/screens_input.h"
#include "game/gui/gui_manager.h"
#include "game/gui/rooms/load_room_gui.h"
#include "game/gui/skins/skin_menu.h"
#include "game/gui/tutorial/tutorial.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

// The lab's room, driven by a pad. The play commands move one axis a frame; these tests hold two at once.
class PadRoom : public PlayTest {
 protected:
  explicit PadRoom(std::vector<std::string> features = {"gamepad"}) : PlayTest({.features = std::move(features)}) {
    Run("skip-tutorials\npad A\nmode 1\nseconds 1");
  }

  static MenuType Screen() { return MyInputManager::instance().currentMenu(); }
  void DPad(Vec2 direction) {
    Input::instance().FeedPadAxis(PadAxis::dpadX, direction.x);
    Input::instance().FeedPadAxis(PadAxis::dpadY, direction.y);
    RunFrames(2);
  }
};

TEST_F(PadRoom, ADiagonalOnTheDPadOpensOneScreen) {
  ASSERT_EQ(Screen(), MenuType::INGAME);
  DPad({-1, 1});
  EXPECT_EQ(Screen(), MenuType::DAMAGE);
  EXPECT_TRUE(GUIManager::instance().DamagesGUIShown());
  EXPECT_FALSE(GUIManager::instance().UpgradesGUIShown()) << "the upgrades opened under the damage";

  // Still held when B leads back to the room: the same press opens nothing more.
  Run("seconds 0.6\npad B\nseconds 0.3");
  EXPECT_EQ(Screen(), MenuType::INGAME);
  DPad({0, 0});
  DPad({0, 1});
  EXPECT_EQ(Screen(), MenuType::UPGRADE);
}

TEST_F(PadRoom, BSellsAPlacedWeaponOnlyWhereTheCursorShows) {
  // The room's dollars buy one mine, so that nothing comes into hand after it.
  Run(R"(pad A
seconds 0.3
expect in_hand == 0
axis leftY -1
seconds 1.5
axis leftY 0
pad A
seconds 0.5
expect in_hand == -1
pad B
seconds 0.5
expect weapons == [0])");
  Run(R"(axis leftX -0.3
seconds 0.2
axis leftX 0
seconds 0.2
expect screen == SELECTING_WEAPONS
pad B
seconds 0.5
expect weapons == [])");
}

TEST_F(PadRoom, BLeavesARoomsButtonsForThatRoomInTheList) {
  Run("money 2000\nplace 6 left -9.6 0");
  for (const char* name : {"first", "second"})
    Run(Format("click b_Pause\nseconds 0.5\nclick save_room\nseconds 0.5\ntype {}\nclick panel/save\nseconds 0.6",
               name));
  Run("click b_Pause\nseconds 0.5\nclick load_room\nseconds 0.5\nexpect screen == LOAD");
  // The first press brings the pad in; down to the second room, A shows it, right into its buttons, and B back.
  Run(R"(pad A
axis leftY -1
frames 1
axis leftY 0
frames 1
pad A
seconds 0.4
axis leftX 1
frames 1
axis leftX 0
frames 1)");
  const auto& screen = Object::Named("room_info").GetAbove<LoadRoomGUI>();
  Control* second = screen.GetSelectedRoomInList();
  ASSERT_TRUE(second);
  ASSERT_NE(second, screen.GetFirstRoomInList());
  ASSERT_NE(UserInterface::instance().Selected(), second) << "in the room's buttons";
  Run("pad B\nseconds 0.3\nexpect screen == LOAD");
  EXPECT_EQ(UserInterface::instance().Selected(), second);

  // The entry points for the screen's controls: from the chosen room to the one below it, or else above it.
  auto& pad = screen.Get<LoadRoomControllerInput>();
  pad.SelectNextRoom();
  EXPECT_EQ(UserInterface::instance().Selected(), screen.GetFirstRoomInList()) << "nothing below the second";
  pad.DeleteRoom();
  EXPECT_EQ(UserInterface::instance().Selected(), nullptr);
}

// The lab's tutorial, first with the mouse and then with the pad.
class PadTutorial : public PlayTest {
 protected:
  PadTutorial() : PlayTest({.features = {"gamepad"}}) { Run("mode 1\nseconds 1"); }

  static Object& Overlay() { return *Object::Named("tutorial_holder").Children().front(); }
  static bool Shown(std::string_view path) { return Overlay().Child(path).IsSwitchedOn(); }
  static Control* Selected() { return UserInterface::instance().Selected(); }
};

TEST_F(PadTutorial, ShowsTheTouchOrThePadButtonAndSelectsWhatEachStepWaitsFor) {
  for (const char* step : {"1", "6"}) {
    EXPECT_TRUE(Shown(Format("{}/msg/button", step))) << step;
    EXPECT_FALSE(Shown(Format("{}/msg/buttonA", step))) << step;
  }
  for (const char* step : {"2", "3", "4"}) EXPECT_FALSE(Shown(Format("{}/msg/buttonA", step))) << step;

  Run("pad A\nframes 2");
  EXPECT_FALSE(Shown("1/msg/button"));
  EXPECT_TRUE(Shown("1/msg/buttonA"));
  EXPECT_EQ(Selected(), &Overlay().Child("1/msg/buttonA").Get<Control>()) << "the welcome waits for A";

  auto& pad = Overlay().Get<TutorialInputController>();
  pad.SetTutorialStage(-1);
  pad.SetTutorialStage(lab_stage::PRESS_PLAY);
  MyInputManager::instance().ChangeMenu(MenuType::INGAME);
  UserInterface::instance().Select(nullptr);
  MyInputManager::instance().ChangeMenu(MenuType::TUTORIAL);
  EXPECT_EQ(Selected(), nullptr) << "the stored stage asks for nothing";

  pad.SetTutorialStage(lab_stage::WELCOME);
  Run("pad A\nseconds 0.5");
  EXPECT_EQ(GameSave::GetTutorialProgress(), lab_stage::BUY_MINE);
  EXPECT_EQ(Selected()->object().Name(), "b_mine") << "the mine to buy";
}

class PadSkins : public PadRoom {
 protected:
  PadSkins() : PadRoom({"gamepad", "skins"}) {}
};

TEST_F(PadSkins, TheDPadOpensTheSkinMenuWhoseBumpersTurnTheTabsAndWhoseBAppliesAndCloses) {
  DPad({1, 0});
  DPad({0, 0});
  ASSERT_EQ(Screen(), MenuType::SKIN);
  SkinMenu& menu = SkinMenu::instance();
  const Object& bar = menu.Child("menu/panel/bot");
  EXPECT_TRUE(bar.Child("okController").IsActive());
  EXPECT_FALSE(bar.Child("ok").IsActive());
  EXPECT_TRUE(menu.HelmetsShown());
  Run("pad RB\nseconds 0.1");
  EXPECT_FALSE(menu.HelmetsShown());
  Run("pad LB\nseconds 0.1");
  EXPECT_TRUE(menu.HelmetsShown());

  // The stick goes along the helmets, and A picks the one it is on.
  Object* before = menu.selectedItem();
  Run("axis leftX 1\nframes 1\naxis leftX 0\nframes 1");
  ASSERT_TRUE(UserInterface::instance().Selected());
  Object& pointed = UserInterface::instance().Selected()->object();
  EXPECT_NE(&pointed, before);
  EXPECT_EQ(menu.selectedItem(), &pointed);
  Run("seconds 0.4\npad A\nseconds 0.2");
  EXPECT_EQ(menu.chosenHelmet(), &pointed);

  Run("pad B\nseconds 0.3");
  EXPECT_FALSE(menu.IsShown());
  EXPECT_EQ(Screen(), MenuType::INGAME);
}

}  // namespace
}  // namespace zorvath
