/*
 * Works the main menu, the pause menu, the options, the upgrades, the tutorials and the rate
 * prompt through clicks, keys and touches, and then reads texts, switches and the save. Tests that
 * need a certain past write it into GameSave and restart, so that the menu is built from it. Doors
 * and panels take time to move, which is why a click is often followed by a short wait before the
 * next one. The tutorials are on unless a test skips them, and they decide whether the placement
 * grid listens.
 */
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/platform/settings.h"
#include "engine/render/sprite.h"
#include "engine/text/text_block.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/user_interface.h"
#include "game/core/game.h"
#include "game/core/game_save.h"
#include "game/core/language.h"
#include "game/core/localization.h"
#include "game/core/player_money.h"
#include "game/core/save/game_data.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/weapon_levels.h"
#include "game/grid/placement_grid.h"
#include "game/gui/gui_manager.h"
#include "game/gui/localized_text.h"
#include "game/gui/main_menu/main_menu_gui.h"
#include "game/gui/pause/options_panel.h"
#include "game/gui/pause/pause_menu.h"
#include "game/gui/replay/gif_preview_gui.h"
#include "game/gui/tutorial/tutorial.h"
#include "game/gui/upgrades/upgrades_gui.h"
#include "game/weapons/environment/gravity/gravity_manager.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

class Menus : public PlayTest {
 protected:
  // The menu and the room each have an object named Canvas, so the path is resolved in whichever
  // is open at the time of the call.
  static Object& At(std::string_view path) { return Object::Named("Canvas").Child(path); }
  static Object& Card(std::string_view path) { return At("doors/doorRight/mainMenuButtons").Child(path); }
  static const std::string& TextOf(const Object& object) { return object.Get<TextBlock>().GetText(); }
  static bool IsGridDeaf() { return PlacementGrid::instance().ignoreSelection(); }

  // Saves first, because the restarted game knows only what was written; the cards are read only
  // after such a restart.
  void SaveAndRestart() {
    GameSave::Save();
    Restart();
  }
  // Needs an open room. The waits let the doors close and open, so the next click finds its button
  // in place.
  void PauseAndContinue() { Run("click b_Pause\nseconds 0.5\nclick mainMenuButtons/play\nseconds 0.5"); }
  // The names of the tutorial's steps that are on the screen.
  static std::string StepsShown() {
    // The names are joined without a gap, so a test that expects "3" also fails when a second step
    // shows, and no step gives an empty string.
    std::string names;
    for (const Object* overlay : At("tutorial_holder").Children()) {
      for (const Object* step : overlay->Children()) names += step->IsActive() ? step->Name() : "";
    }
    return names;
  }
};

// -- The main menu

TEST_F(Menus, OnlyTheFirstModeChosenIsEntered) {
  MainMenuGUI::instance().PlayMode(4);
  // The second choice comes while the first is still being carried out, and must be ignored.
  MainMenuGUI::instance().PlayMode(1);
  Run("seconds 1\nexpect mode == 4");
}

TEST_F(Menus, TheDungeonRepeatsTheTutorialOnlyOnce) {
  GameSave::SetTutorialProgress2(lab_stage::DONE);
  Run("mode 4\nexpect tutorial == 0");
  // The stage is set to done again, so the two visits differ only in that the tutorial has been
  // repeated before.
  GameSave::SetTutorialProgress2(lab_stage::DONE);
  Run("menu\nmode 4\nexpect tutorial == 10");
}

TEST_F(Menus, CardsShowTheWayToALockedModeAndThenItsRecord) {
  // The two records differ, so the cards can't pass with each other's number: the desert shows the
  // first and the sandbox the second.
  GameSave::gameData().m_damageRecordStory = 4000;
  GameSave::gameData().m_damageRecordHand = 5000;
  SaveAndRestart();
  EXPECT_EQ(TextOf(Card("sandbox/progress_txt")), "5000/16100");
  EXPECT_EQ(TextOf(Card("desert/progress_txt")), "4000/16100");
  // The click command throws when its target can't be pressed, which is how the lock is seen.
  EXPECT_ANY_THROW(Run("click sandbox"));

  GameData& data = GameSave::gameData();
  // Once open, a card changes from the way to its unlocking to the mode's own record, which for
  // the desert is a distance.
  data.m_sandboxAvaible = data.m_desertAvaible = true;
  data.m_damageRecordSandbox = 12500;
  data.m_topRecord = 60;
  data.m_rightRecord = 100;
  SaveAndRestart();
  EXPECT_EQ(Card("sandbox/progress").Get<Image>().Fill(), 0.25f);
  EXPECT_EQ(TextOf(Card("desert/progress_txt")), "79.7 m");
  EXPECT_TRUE(Card("desert/icon/right").IsActive());
  Run("click sandbox\nuntil mode == 2 within 1");
}

TEST_F(Menus, AResetAsksAboutItsOwnModeInAnyLanguageAndSparesTheOthers) {
  GameSave::CompleteAchievement(LAB_SLOTS.first);
  GameSave::CompleteAchievement(DUNGEON_SLOTS.first);
  SaveAndRestart();
  // The language changes while the question is open, and the question must still be the dungeon's.
  // Its key is compared instead of its text, so the check holds in any language.
  Run("tap -5 3\nclick play2/clear_progress\nseconds 0.3\nlanguage 2");
  EXPECT_EQ(At("doors/confirm_reset_progress/panel/Text").Get<LocalizedText>().Key(), "dungeon_progress_msg");
  Run("click no");
  EXPECT_EQ(TextOf(Card("play2/progress_txt")), "1/98");
  Run("click play2/clear_progress\nseconds 0.3\nclick yes");
  // Only the dungeon's achievement is gone; the lab's one of 118 is still counted.
  EXPECT_EQ(TextOf(Card("play2/progress_txt")), "0/98");
  EXPECT_EQ(TextOf(Card("play/progress_txt")), "1/118");
}

TEST_F(Menus, OptionsSetTheVolumesAndTheLanguageAndShowThemAgain) {
  Run("click option\nseconds 0.5\nclick music\nclick lang\nclick 2");
  const float music = SoundManager::musicVolume();
  // The click lands in the middle of the slider, and half the loudness is 20 * log10(0.5), about 6
  // decibels below the maximum.
  EXPECT_NEAR(music, SoundManager::MAX_MUSIC_VOLUME - 6, 0.1f);
  EXPECT_EQ(SoundManager::mainVolume(), SoundManager::MAX_MAIN_VOLUME);
  EXPECT_EQ(Localization::currentLanguage(), Language::DE);

  // After the restart the values can come only from what was stored, and they are read in the
  // pause menu's panel, not in the one that set them.
  Run("restart\nskip-tutorials\nmode 1\nclick b_Pause\nseconds 0.5\nclick option\nseconds 0.5");
  const Object& panel = At("PauseMenu/doors/doorRight/options/panel");
  EXPECT_NEAR(panel.Child("music_row/music").Get<Slider>().Value(), SoundManager::DecibelToLinear(music), 0.001f);
  EXPECT_EQ(panel.Child("language_row/lang").Get<Dropdown>().Value(), 2);
}

TEST_F(Menus, TheCreditsLieBehindTheDoorAndQuitQuits) {
  Run("click about\nseconds 0.6");
  EXPECT_FALSE(At("doors/authors/translate").IsActive());
  Run("click back\nseconds 0.6\nclick exit");
  EXPECT_TRUE(Engine::instance().IsQuitRequested());
}

TEST_F(Menus, EscapeClosesWhatIsOpenOverTheMenu) {
  MainMenuGUI& menu = MainMenuGUI::instance();
  Run("click about\nseconds 0.6\nkey escape\nseconds 0.6");
  EXPECT_FALSE(menu.isAuthorShow());
  Run("click option\nseconds 0.5\nkey escape\nseconds 0.5");
  EXPECT_FALSE(At("doors/options").Get<OptionsPanel>().isOptionShow());
  Run("click play/clear_progress\nseconds 0.3\nkey escape");
  EXPECT_FALSE(At("doors/confirm_reset_progress").IsActive());
  Run("key escape\nseconds 0.5");
  EXPECT_FALSE(Engine::instance().IsQuitRequested()) << "with nothing open, Escape does nothing";
  // The button still works after Escape has closed the same screen before.
  Run("click about\nseconds 0.6\nclick back\nseconds 0.6");
  EXPECT_FALSE(menu.isAuthorShow());
}

TEST_F(Menus, ATapOnOneBalloonPopsBothAndTheirRopesFade) {
  // A Ref turns false once its object is destroyed, which the loop and the last check rely on.
  const Ref<Object> tapped = Object::Named("Backdrop/left_balloon/balloon");
  const Ref<Object> otherRope = Object::Named("Backdrop/right_balloon/rope");
  Run("tap -6 0\nseconds 6");
  ASSERT_TRUE(tapped);
  // The balloon's place is read just before the touch, so the finger meets it wherever it is by
  // then.
  Run(Format("touch 1 down {} {}", tapped->Position().x, tapped->Position().y));
  ASSERT_FALSE(tapped->Get<Sprite>().IsEnabled()) << "popped in the frame of the touch";
  // The rope lies 5 s from the pop, then fades at 2 alpha a second: 165 frames in all.
  int frames = 0;
  // The limit of 400 makes a rope that never fades fail the test instead of hanging it.
  for (; tapped && frames < 400; ++frames) Run("frames 1");
  EXPECT_EQ(frames, 165);
  EXPECT_FALSE(otherRope);
  Run("touch 1 up 0 0");
}

// -- The pause menu

TEST_F(Menus, PauseFreezesThePlayAndGivesItsSpeedBack) {
  Run("skip-tutorials\nmode 2\nplay\nclick b_Pause\nseconds 0.5");
  // The hash stands for the state of the play; if it is equal a second later, nothing moved, not
  // even after the speed key.
  const std::string frozen = Text("hash");
  Run("key space\nseconds 1\nexpect speed == 0\nexpect screen == PAUSE");
  EXPECT_EQ(Text("hash"), frozen);
  EXPECT_FALSE(At("PauseMenu/doors/doorLeft/mainMenuButtons/save_room").Get<Control>().IsInteractable());
  // Saving is off during a play, and the pad's way down from the options must pass over it to the
  // exit.
  EXPECT_EQ(At("PauseMenu/doors/doorLeft/mainMenuButtons/option").Get<Control>().Neighbour(Side::down)->object().Name(),
            "exit");
  Run("click mainMenuButtons/play\nseconds 0.5\nexpect speed == 1\nexpect screen == SPEED");

  Game::SetState(GameState::fatality);
  // A finishing scene runs slowly, and closing the pause must give back that 0.2 and not the usual
  // 1.
  Game::instance().SetSpeed(0.2f);
  PauseMenu::instance().Show();
  PauseMenu::instance().Hide();
  EXPECT_EQ(Game::instance().GetSpeed(), 0.2f);
}

// Play keeps the grid deaf; the pause gives it back on the way out, unless a lesson waits for its button, and a
// finishing scene keeps it.
TEST_F(Menus, ClosingThePauseDuringPlayGivesTheGridBackUnlessALessonWaits) {
  Run("skip-tutorials\nmode 1\nplay\nseconds 0.5");
  ASSERT_TRUE(IsGridDeaf());
  PauseAndContinue();
  EXPECT_FALSE(IsGridDeaf());
  Run("expect screen == SPEED");

  // This lesson waits for its own button, so now the grid stays deaf and the tutorial's screen is
  // in front.
  GameSave::SetTutorialProgress2(lab_stage::MONEY_AND_WEAPONS);
  PauseAndContinue();
  EXPECT_TRUE(IsGridDeaf());
  Run("expect screen == TUTORIAL");

  GameSave::SetTutorialProgress2(lab_stage::DONE);
  // The lesson is done here, so only the finishing scene can be what keeps the grid deaf.
  Game::SetState(GameState::fatality);
  PauseMenu::instance().Show();
  PauseMenu::instance().Hide();
  EXPECT_TRUE(IsGridDeaf());
  Run("expect screen == SPEED");
}

TEST_F(Menus, OnlyAModeWithTheLabsTutorialIsHeldByIt) {
  for (const auto& [mode, held] : {std::pair{2, false}, {3, false}, {5, false}, {1, true}}) {
    // The tutorials aren't skipped, so the lab's lesson is pending when each of these rooms is
    // entered.
    Run(Format("mode {}\nseconds 1", mode));
    PauseAndContinue();
    EXPECT_EQ(IsGridDeaf(), held) << "in mode " << mode;
    Run("menu");
  }
}

// Escape does the pad's B on the screen in front, and opens and closes the pause menu in the room.
TEST_F(Menus, EscapeClosesTheScreenInFrontAndPausesTheRoom) {
  // Every press is followed by the time a door needs and by a check of the screen that should now
  // be in front.
  const auto escape = [this](std::string_view screen) {
    Run(Format("key escape\nseconds 0.5\nexpect screen == {}", screen));
  };
  Run("skip-tutorials\nmode 1\nseconds 1");
  const PauseMenu& pause = PauseMenu::instance();
  escape("PAUSE");
  EXPECT_TRUE(pause.isShowing());
  Run("click mainMenuButtons/option\nseconds 0.5");
  // One press closes one layer: the options first, with the pause menu still up, and the menu
  // itself with the next.
  escape("PAUSE");
  EXPECT_FALSE(pause.options().isOptionShow());
  EXPECT_TRUE(pause.isShowing());
  escape("INGAME");
  EXPECT_FALSE(pause.isShowing());

  for (const char* screen : {"save_room", "load_room"}) {
    Run(Format("click b_Pause\nseconds 0.5\nclick mainMenuButtons/{}\nseconds 0.5", screen));
    escape("PAUSE");
    escape("INGAME");
  }
  Run("click upgrades\nseconds 0.5\nexpect screen == UPGRADE");
  escape("INGAME");
  EXPECT_FALSE(GUIManager::instance().UpgradesGUIShown());
  GUIManager::instance().ShowDamageGUI();
  escape("INGAME");
  EXPECT_FALSE(GUIManager::instance().DamagesGUIShown());

  // In a running play the same key also stops and restores the speed, and leads back to the speed
  // screen instead of the building one.
  Run("play\nseconds 0.5");
  escape("PAUSE");
  Run("expect speed == 0");
  escape("SPEED");
  Run("expect speed == 1\nclick gifButton\nseconds 0.5\nexpect speed == 0");
  escape("SPEED");
  EXPECT_FALSE(GIFPreviewGUI::instance().isShowing()) << "the replay's window is in front of the room";
  EXPECT_FALSE(pause.isShowing());
  Run("expect speed == 1");
}

// A gravity that a weapon turned stays behind in its room.
TEST_F(Menus, LeavingARoomLeavesItsGravityBehind) {
  Run("skip-tutorials\nmode 1\nplay\nseconds 0.5");
  // The direction lives in the physics, outside the room, so without a reset on the way out it
  // would reach the menu.
  GravityManager::instance().ChangeGravity(GravityDirection::UP, false);
  Run("click b_Pause\nseconds 0.5\nclick mainMenuButtons/exit\nseconds 1\nexpect mode == 100");
  EXPECT_EQ(Physics::Gravity(), GravityManager::GetGravityVector(GravityDirection::DOWN));
}

// -- Upgrades

TEST_F(Menus, ACrystalBuysALevelUpToTheLastAndAResetGivesItBack) {
  Run("skip-tutorials\nmode 1\nplace 0 floor 0 -4.4\nclick upgrades\nseconds 0.4\nclick mine/button");
  // With no crystals the button buys nothing, so the count of upgrades stays at zero.
  Run("click description/button\nexpect upgrades == 0\ncrystals 3\nframes 1");
  EXPECT_EQ(TextOf(At("UpgradesGUI/panel/caption/crystals/crystals_left_text")), "3") << "beside the crystal icon";
  Run("click mine/buy");
  EXPECT_EQ(TextOf(At("UpgradesGUI/panel/description/text")), Localization::GetText("mine_upgrade_2"));
  // The click on buy took the first level, so the text already offers the second. Of these two
  // clicks the first buys it and the other finds nothing left, hence 3 - 2 = 1 crystal, 2 upgrades
  // and an empty description.
  Run("click description/button\nclick description/button\nexpect crystals == 1\nexpect upgrades == 2");
  EXPECT_EQ(TextOf(At("UpgradesGUI/panel/description/text")), "");

  Run("click panel/b_fireguns");
  EXPECT_ANY_THROW(Run("click gun/button")) << "it is still locked";
  // A reset covers only the tab that is open: on the firearms it gives nothing back, and on the
  // explosives both crystals return.
  Run("click reset\nseconds 0.3\nclick yes\nexpect upgrades == 2");
  Run("click panel/b_explosives\nclick reset\nseconds 0.3\nclick yes\nexpect upgrades == 0\nexpect crystals == 3");
  // The reset has also removed the mine that was placed at the start.
  EXPECT_FALSE(PlacementGrid::instance().IsAnyWeaponCreated());
}

TEST_F(Menus, TheMasterModeDoesNotHandItsLevelsToTheStory) {
  Run("skip-tutorials\nmode 6\nclick upgrades\nseconds 0.4\nclick reset\nseconds 0.3\nclick yes");
  Run("click UpgradesGUI/panel/close\nmenu\nmode 1\nexpect upgrades == 0\nexpect crystals == 0");
}

TEST_F(Menus, EveryUpgradeHasADescriptionThatFitsInEveryLanguage) {
  Run("skip-tutorials\nmode 1\nclick upgrades");
  // The weapons are read from the screen's own description, so one added to a tab there is checked
  // without a change here.
  const Node screen = Content::instance().Load("gui/upgrades/screen.yaml");
  TextBlock& description = At("UpgradesGUI/panel/description/text").Get<TextBlock>();
  for (int language = 0; language < LANGUAGE_COUNT; ++language) {
    Localization::SetCurrentLanguage(static_cast<Language>(language));
    for (const Node& tab : screen["UpgradesGUI"]["m_tabs"].Items()) {
      for (const char* mode : {"lab", "dungeon"}) {
        for (const WeaponType id : Fields::Read<std::vector<WeaponType>>(tab[mode])) {
          // Level 1 is where a weapon starts, so a top level of 3 has two texts, 1 and 2, and a
          // top level of 1 has none.
          for (int next = 1; next < WeaponLevels::GetMaxWeaponLevel(id); ++next) {
            description.SetText(UpgradesGUI::UpgradeText(id, next, mode == std::string_view("dungeon")));
            EXPECT_TRUE(description.Shaped().fits)
                << InfoOf(static_cast<Language>(language)).folder << ": " << description.GetText();
          }
        }
      }
    }
  }
}

TEST_F(Menus, TheUpgradeButtonLooksSpentWithoutACrystalOrWithNothingLeftToBuy) {
  Run("skip-tutorials\nmode 1\nclick upgrades\nseconds 0.5");
  const Object& button = At("UpgradesGUI/panel/description/button");
  const auto looksReady = [&] { return button.Get<Group>().Opacity() == 1; };
  PlayerMoney::ZeroEuros();
  Run("click mine/button");
  EXPECT_FALSE(looksReady());
  PlayerMoney::IncEuros(5);
  // Choosing the mine again makes the panel look at the crystals anew.
  Run("click mine/button");
  EXPECT_TRUE(looksReady());
  Run("click description/button\nclick description/button");
  // Two levels took 2 of the 5 crystals, so the spent look can't come from a lack of them.
  EXPECT_EQ(PlayerMoney::GetEuros(), 3);
  EXPECT_FALSE(looksReady()) << "the mine is at its last level";
}

TEST_F(Menus, TheDungeonSpringWordsItsLastUpgradeItsOwnWay) {
  Run("skip-tutorials\nmode 1");
  // The last argument asks for the dungeon's wording. Only its second upgrade has a text of its
  // own; the first shares that of the plain spring.
  EXPECT_EQ(UpgradesGUI::UpgradeText(M_SPRING, 2, true), Localization::GetText("m_spring_upgrade_2"));
  EXPECT_EQ(UpgradesGUI::UpgradeText(M_SPRING, 1, true), Localization::GetText("spring_upgrade_1"));
  EXPECT_EQ(UpgradesGUI::UpgradeText(SPRING, 2, false), Localization::GetText("spring_upgrade_2"));
}

// -- The tutorials and the rate prompt

TEST_F(Menus, TheLabsTutorialFollowsTheMineAndComesBackWhereItWasLeft) {
  Run("mode 1\nseconds 1\nclick 1/msg/button");
  EXPECT_EQ(UserInterface::instance().Selected(), nullptr) << "without the pad, nothing is chosen for the finger";
  // The same object is watched through all that follows: it hides while a mine is in hand and
  // returns when the mine is gone.
  const Object& hand = At("tutorial_holder").Children().front()->Child("2/selection");
  EXPECT_TRUE(hand.IsActive());
  Run("click b_mine");
  EXPECT_FALSE(hand.IsActive());
  PauseAndContinue();
  EXPECT_TRUE(hand.IsActive()) << "the pause sold the mine in hand";

  // A placed mine is the end of step 2, so coming back to the room goes on with step 3.
  Run("place 0 floor 0 -4.4\nmenu\nmode 1");
  EXPECT_EQ(StepsShown(), "3");
  Run("play");
  EXPECT_EQ(StepsShown(), "");
  // The hint isn't there as soon as the play starts, so it is waited for.
  RunUntil([] { return StepsShown() == "4"; }, "the hint at the stop button");
  Run("stop");
  EXPECT_EQ(StepsShown(), "5");
  Run("click b_RagdollDamage\nseconds 0.4\nclick DamageGUI/panel/close\nexpect tutorial == 7\nmenu\nexpect tutorial == "
      "8");
}

TEST_F(Menus, TheArmorysTutorialLeavesTheLabsAlone) {
  // A lab stage in the middle of the lesson, so that a step of the armory written to the wrong
  // place would show.
  GameSave::SetTutorialProgress2(lab_stage::MONEY_AND_WEAPONS);
  GameSave::Save();
  Run("mode 5\nseconds 1\nclick 0/msg/button\nplay");
  RunUntil([] { return StepsShown() == "2"; }, "the dummy to land");
  // Jumps over the steps between, so the test needn't play through them.
  GameSave::SetArmoryTutorialProgress(armory_stage::PRESS_STOP);
  Run("stop\nseconds 0.5\nclick 5/msg/button");
  EXPECT_EQ(GameSave::GetTutorialProgress(), lab_stage::MONEY_AND_WEAPONS);
  EXPECT_EQ(GameSave::GetArmoryTutorialProgress(), armory_stage::EARN_WEAPONS);

  Game::instance().ShowArmoryAddWeaponsTutorial();
  // One play and stop leave the hint up; it is the next play that finishes the tutorial.
  Run("play\nstop");
  EXPECT_EQ(StepsShown(), "6");
  Run("play");
  EXPECT_EQ(GameSave::GetArmoryTutorialProgress(), armory_stage::DONE);
}

TEST_F(Menus, TheRatePromptNeedsAMilestoneAndAStorePage) {
  Run("skip-tutorials\nmode 1");
  const auto reachMilestone = [this] {
    // One stop is left to the milestone, so the single play and stop below reaches it.
    GameSave::gameData().m_showRatingAfterStops = 1;
    Run("play\nstop\nseconds 0.4");
  };
  reachMilestone();
  // Without a store page the milestone passes unasked, and nothing is noted in the save.
  EXPECT_EQ(GameSave::gameData().m_appRatingShown, 0);

  Settings::instance().SetString("store_url", "https://example.org/zorvath");
  reachMilestone();
  Run("click no\nseconds 0.4\nclick b_StartGame\nframes 2\nstop");
  EXPECT_EQ(GameSave::gameData().m_appRatingShown, 1);
  // After a no, the next milestone asks again, and a yes is noted with another value.
  reachMilestone();
  Run("click yes");
  EXPECT_EQ(GameSave::gameData().m_appRatingShown, 3);
}

}  // namespace
}  // namespace zorvath
