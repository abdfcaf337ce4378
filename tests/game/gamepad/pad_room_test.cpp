#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/user_interface.h"
#include "game/core/game_save.h"
#include "game/gamepad/cursor.h"
#include "game/gamepad/my_input_manager.h"
#include "game/gamepad/navigation/screens_input.h"
#include "game/grid/building_gui.h"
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

// With the pad, B leaves the room list for the pause menu once the list has been in front for 0.3 s, that is on the
// ninth frame; here B brings the pad in and is held from then on.
TEST_F(PadRoom, BLeavesTheRoomListOnTheNinthFrame) {
  Run("click b_Pause\nseconds 0.5\nclick load_room\nseconds 0.5\nexpect screen == LOAD");
  Input::instance().FeedPadButton(PadButton::B, true);
  int frames = 0;
  while (Screen() == MenuType::LOAD && frames < 20) {
    RunFrames(1);
    ++frames;
  }
  Input::instance().FeedPadButton(PadButton::B, false);
  EXPECT_EQ(Screen(), MenuType::PAUSE);
  EXPECT_EQ(frames, 9);
}

// Nothing in the game calls it: the d-pad's labels of the set in use come back, grey, with no direction lit.
TEST_F(PadRoom, TheDPadsLabelsRestGreyWithNoDirectionLit) {
  DPadIcon& dpad = DPadIcon::instance();
  dpad.Show(DPadIcon::DpadType::SPEED, DPadIcon::DpadButton::Left, true);
  Object& speed = dpad.Child("icons/speed");
  speed.Child("itemTop").SetActive(false);
  dpad.HideAllIcons();
  for (const char* label : {"itemLeft", "itemRight", "itemTop", "itemBottom"}) {
    EXPECT_TRUE(speed.Child(label).IsSwitchedOn()) << label;
    EXPECT_EQ(speed.Child(label).Get<Image>().GetColor(), Color(0.4f, 0.4f, 0.4f, 1)) << label;
  }
  for (const char* direction : {"top", "bottom", "left", "right"})
    EXPECT_FALSE(dpad.Child(direction).IsSwitchedOn()) << direction;

  // And a fade under way comes back to full.
  dpad.StartFade();
  RunFrames(10);
  EXPECT_LT(dpad.Get<Group>().Opacity(), 1);
  dpad.ResetFade();
  EXPECT_EQ(dpad.Get<Group>().Opacity(), 1);
}

// By touch, the room list selects its first room the first time it shows, and not again (with the pad, every time).
TEST_F(PadRoom, ByTouchTheRoomListSelectsItsFirstRoomOnlyTheFirstTime) {
  Run("money 2000\nplace 6 left -9.6 0\nclick b_Pause\nseconds 0.5");
  Run("click save_room\nseconds 0.5\ntype first\nclick panel/save\nseconds 0.6");
  Run("click b_Pause\nseconds 0.5\nclick load_room\nseconds 0.5");
  ASSERT_TRUE(UserInterface::instance().Selected());
  EXPECT_EQ(UserInterface::instance().Selected()->object().Name(), "room0");
  Run("click panel/back\nseconds 0.5\nclick load_room\nseconds 0.5\nexpect screen == LOAD");
  EXPECT_EQ(UserInterface::instance().Selected(), nullptr);
}

// The lab's tutorial, first with the mouse and then with the pad.
class PadTutorial : public PlayTest {
 protected:
  explicit PadTutorial(int mode = 1) : PlayTest({.features = {"gamepad"}}) { Run(Format("mode {}\nseconds 1", mode)); }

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

// The overlay is hidden while the dummy is in play; it still follows the device, and showing it again leaves the pad's
// selection where it was.
TEST_F(PadTutorial, TheOverlayFollowsTheDeviceWhileHiddenAndShowingItChangesNothing) {
  Run("pad A\nframes 2");
  ASSERT_EQ(Selected(), &Overlay().Child("1/msg/buttonA").Get<Control>());
  Control& pause = Object::Named("b_Pause").Get<Control>();
  Overlay().SetActive(false);
  UserInterface::instance().Select(&pause);
  Overlay().SetActive(true);
  RunFrames(1);
  EXPECT_EQ(Selected(), &pause);

  Overlay().SetActive(false);
  MyInputManager::instance().ChangeInput(InputType::KEYBOARD);
  EXPECT_TRUE(Shown("1/msg/button"));
  EXPECT_FALSE(Shown("1/msg/buttonA"));
  Overlay().SetActive(true);
}

class PadDungeonTutorial : public PadTutorial {
 protected:
  PadDungeonTutorial() : PadTutorial(4) {}
};

// The dungeon's palette has its own group: the pad is led to its mine, and A buys it.
TEST_F(PadDungeonTutorial, LeadsThePadToTheDungeonsMine) {
  Run("pad A\nframes 2\npad A\nseconds 0.5\nexpect tutorial == 1");
  ASSERT_TRUE(Selected());
  EXPECT_EQ(Selected()->object().Path(), BuildingGUI::instance().object().Child("medieval/explosives/b_mine").Path());
  Run("pad A\nseconds 0.5\nexpect in_hand >= 0");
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
