/*
 * Drives real rooms with text commands and reads the outcome off the widgets that the player sees:
 * records, money, unlock badges and notes, combos, damage numbers, speed buttons and bars. The Hud
 * fixture skips the tutorials, after which a test enters a mode and then hurts the dummy through
 * HurtUpTo or calls a manager directly. A frame must usually run between a change and the check,
 * because the widgets and animators catch up as frames pass. ScreenShape and SquareScreen start
 * the game at other screen sizes instead, since the size is an option of the fixture's
 * constructor.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/text/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/achievements/gui_achievement.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/localization.h"
#include "game/core/player_money.h"
#include "game/grid/building_gui.h"
#include "game/grid/placement_grid.h"
#include "game/grid/weapon_button.h"
#include "game/gui/combo.h"
#include "game/gui/damage_gui.h"
#include "game/gui/damages_manager.h"
#include "game/gui/gui_manager.h"
#include "game/gui/health_gui.h"
#include "game/gui/main_menu/main_menu_gui.h"
#include "game/gui/speed_game_gui.h"
#include "game/gui/total_achievements_progress.h"
#include "game/gui/weapon_unlock_icon.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

class Hud : public PlayTest {
 protected:
  // No mode is entered here, so a test must run one before it calls At(), which needs the room's
  // GUIManager.
  Hud() { Run("skip-tutorials"); }

  static Object& At(std::string_view path) { return GUIManager::instance().Child(path); }
  // The class name is qualified because Text() inherited from PlayTest, which reads a value by
  // name, hides it inside the fixture.
  static const std::string& TextAt(std::string_view path) { return At(path).Get<zorvath::Text>().GetText(); }
  static bool IsComboShown() { return At("combo").Get<Animator>().GetBool("visible"); }

  // Hurts the dummy where it waits in the door, so that no fall adds to it.
  void HurtUpTo(float total) {
    // The total is absolute, not an increment: 60 and then 4025 deals 3965 the second time, and a
    // total below what is already dealt adds nothing and fails the assertion.
    Ragdoll& dummy = *Game::instance().GetRagdoll();
    for (PartType part : {T_LEG_L_0, T_LEG_R_0, T_ARM_L_0, T_ARM_R_0, T_LEG_L_1, T_LEG_R_1, T_HEAD}) {
      // Each part is left at least 50 health, so none is destroyed on the way; what it can't take
      // passes to the next part, and one with 50 or less is skipped.
      const float damage = std::min(total - dummy.GetTotalDamage(), dummy.HealthOf({part}).current - 50);
      if (damage > 0) dummy.DealDamage(part, damage, GUN);
    }
    // A failed ASSERT leaves only this helper, so the test that called it still runs on. It fails
    // when the parts listed can't hold the total.
    ASSERT_NEAR(dummy.GetTotalDamage(), total, 0.01);
    RunFrames(1);
  }
  // The new dummy may not be there right after the call, and GetRagdoll() is null until it is,
  // hence the wait.
  void NextDummy() {
    Game::instance().RecreateRagdoll();
    RunUntil([] { return Game::instance().GetRagdoll() != nullptr; }, "the next dummy");
  }
};

TEST_F(Hud, ARecordIsPaidOnceAndNeverAgain) {
  Run("mode 1");
  HurtUpTo(8050);
  const double before = Number("dollars");
  // Stop() settles the record: it writes the bonus on the flag and pays it into the wallet.
  GUIManager::instance().GetHealthGUI().Stop();
  EXPECT_EQ(TextAt("HealthGUI_mobile/record/flag/bg/bonus"), "+ $1500");
  EXPECT_EQ(Number("dollars"), before + 1500);
  // The record's mark stands at its share of the bar, which is 1740 wide and full at 16100: 8050 /
  // 16100 * 1740 = 870.
  EXPECT_EQ(At("HealthGUI_mobile/damage_record").LocalPosition().x, 870);

  // The same damage as the loaded record doesn't beat it, so the second Stop() has nothing to pay.
  Run("menu\nmode 1\nexpect record == 8050");
  HurtUpTo(8050);
  const double again = Number("dollars");
  GUIManager::instance().GetHealthGUI().Stop();
  EXPECT_EQ(Number("dollars"), again);
}

// The budget comes back at the stop before the dummy goes, and the dummy's going pays the record, which stays, and
// which the armory counts again, bonus and all, when it is entered again.
TEST_F(Hud, TheArmoryGivesBackWhatAPlaySpentButKeepsItsRecordsMoney) {
  Run("mode 5");
  HurtUpTo(3000);
  Run("play");
  // Read before the purchase, so that after the stop the 100 must be back and only the record's
  // money may be on top.
  const double before = Number("dollars");
  PlayerMoney::Buy(100);
  Run("stop");
  const std::string& bonus = TextAt("HealthGUI_mobile/record/flag/bg/bonus");
  ASSERT_TRUE(bonus.starts_with("+ $")) << bonus;
  // Skips the three characters of "+ $". The assertion before it matters, since stoi throws on
  // text that isn't a number.
  const int paid = std::stoi(bonus.substr(3));
  EXPECT_GE(paid, 1341);  // 3000 of 8050, and a fifth more
  EXPECT_EQ(Number("dollars"), before + paid);
  Run("menu\nmode 5");
  EXPECT_EQ(Number("dollars"), before + paid);
}

TEST_F(Hud, TheSandboxKeepsARecordButHasNoMoneyNorUpgrades) {
  Run("mode 2");
  HurtUpTo(900);
  // No Stop() is called here; the record is read once the dummy that earned it has been replaced.
  NextDummy();
  Run("expect record == 900");
  EXPECT_EQ(TextAt("HealthGUI_mobile/record/flag/bg/bonus"), "");
  EXPECT_EQ(TextAt("BaseGUI_mobile/money/Text"), "$99999");
  EXPECT_FALSE(At("BaseGUI_mobile/upgrades").IsActive());
}

TEST_F(Hud, TheWalletJumpsOncePerChangeButNotForTheSandboxsEndlessMoney) {
  Run("mode 1\nmoney 500");
  RunFrames(2);
  // Looked up at each call, because going to the menu and into another mode leaves the old wallet
  // behind. The return type is spelled out, as a plain auto would try to copy the Animator.
  const auto wallet = []() -> Animator& { return At("BaseGUI_mobile/money").Get<Animator>(); };
  // Puts the animator in a known state, so that a blink after this can come only from the 200
  // dollars that follow.
  wallet().Play("still");
  Run("money 700");
  RunFrames(1);
  EXPECT_TRUE(wallet().IsIn("blink"));
  // With the money unchanged, two more frames must not start the jump again.
  wallet().Play("still");
  RunFrames(2);
  EXPECT_TRUE(wallet().IsIn("still"));

  Run("menu");
  // Chosen through the menu rather than by the mode command, so that the condition below watches
  // the wallet while the sandbox loads.
  MainMenuGUI::instance().PlayMode(GameMode::M_SANDBOX);
  bool blinked = false;
  RunUntil(
      [&] {
        // During loading there may be no GUIManager yet, so TryInstance() guards the lookup. The
        // result is gathered with |= because one blink in any frame is enough to fail.
        blinked |= GUIManager::TryInstance() && wallet().IsIn("blink");
        return Game::TryInstance() && Game::instance().GetRagdoll() != nullptr;
      },
      "the sandbox");
  EXPECT_EQ(TextAt("BaseGUI_mobile/money/Text"), "$99999");
  EXPECT_FALSE(blinked);
}

TEST_F(Hud, TheBarUnlocksAWeaponWithANoteAndALoadedRecordWithout) {
  Run("mode 1");
  // Copied out of the icon, since the mode is entered again further down and the values are still
  // needed then.
  const Unlock first = At("HealthGUI_mobile/weapons").GetAllBelow<WeaponUnlockIcon>().at(0)->unlock();
  const auto notes = [] { return At("HealthGUI_mobile/notes/new_weapons").Children().size(); };
  // Only the next three wait on the bar, which stays readable.
  const auto shown = [] {
    return std::ranges::count_if(At("HealthGUI_mobile/weapons").Children(), &Object::IsSwitchedOn);
  };
  EXPECT_EQ(shown(), 3);
  // Ten short of the threshold must not unlock, and ten past it must. As HurtUpTo takes a total,
  // the second call deals only 20.
  HurtUpTo(static_cast<float>(first.damage - 10));
  EXPECT_FALSE(BuildingGUI::instance().IsWeaponOpened(first.weapon));

  HurtUpTo(static_cast<float>(first.damage + 10));
  EXPECT_TRUE(BuildingGUI::instance().IsWeaponOpened(first.weapon));
  EXPECT_TRUE(BuildingGUI::instance().BlinksAsNew(first.weapon));
  EXPECT_EQ(notes(), 1u);
  // The icon of the opened weapon has left the bar and the next in line has taken its place.
  EXPECT_EQ(shown(), 3);
  RunSeconds(3.5f);
  EXPECT_EQ(notes(), 0u);

  // The saved record opens the weapon on entry, but that is no news, so it neither blinks nor
  // leaves a note.
  Run("menu\nmode 1");
  EXPECT_TRUE(BuildingGUI::instance().IsWeaponOpened(first.weapon));
  EXPECT_FALSE(BuildingGUI::instance().BlinksAsNew(first.weapon));
  EXPECT_EQ(notes(), 0u);
}

TEST_F(Hud, TheDamageNumberStandsInsideTheEndOfTheFill) {
  Run("mode 1");
  HurtUpTo(60);
  // 60 of 16100 fills about 6 pixels, and 20 less would put the number left of the bar's start, so
  // it is held further right.
  EXPECT_GT(At("HealthGUI_mobile/health_val").LocalPosition().x, 20) << "a short fill leaves the number whole";
  HurtUpTo(4025);
  EXPECT_EQ(TextAt("HealthGUI_mobile/health_val"), "4025");
  // 4025 / 16100 is a quarter, so the fill ends at 435 and the number stands 20 before that, at
  // 415.
  EXPECT_NEAR(At("HealthGUI_mobile/health_val").LocalPosition().x, 0.25f * 1740 - 20, 0.5f);
}

TEST_F(Hud, TheBadgesOfTheWeaponsToComeHangApartBelowTheBarEachOnAStringFromItsPlace) {
  Run("mode 1");
  const auto icons = At("HealthGUI_mobile/weapons").GetAllBelow<WeaponUnlockIcon>();
  // Far to the left of everything, so that the first badge has nothing to overlap.
  float lastRight = -1e9f;
  int shown = 0;
  for (const WeaponUnlockIcon* icon : icons) {
    if (!icon->object().IsSwitchedOn()) continue;
    ++shown;
    const Object& badge = icon->badge();
    const Rect box = Widget::BoxOf(badge);
    // The box is in the badge's own units, so its half width is scaled before it is taken from a
    // world position.
    const float left = badge.Position().x - box.Size().x / 2 * badge.Scale().x;
    EXPECT_GE(left, lastRight) << icon->unlock().DisplayName() << " covers the badge before it";
    EXPECT_GE(badge.Position().x, icon->object().Position().x - 1e-3f) << "a badge hangs at or after its place";
    lastRight = left + box.Size().x * badge.Scale().x;
    // Below the bar, where neither the number nor the record's line can cover it.
    EXPECT_LT(badge.Position().y + box.Size().y / 2 * badge.Scale().y,
              At("HealthGUI_mobile/track").Position().y -
                  Widget::BoxOf(At("HealthGUI_mobile/track")).Size().y / 2 * badge.Scale().y);
    const Object& string = icon->object().Child("string");
    // The string hangs down from its own origin, so its lower end is one height below it.
    // ToWorld() carries any turn and scale along, which lets a slanted string be compared with the
    // middle of the badge's top edge.
    const Vec2 end = string.ToWorld({0, -Widget::BoxOf(string).Size().y});
    EXPECT_NEAR(Distance(end, badge.ToWorld({0, box.Size().y / 2})), 0, 0.02f) << "the string reaches the badge";
  }
  EXPECT_EQ(shown, 3);
}

TEST_F(Hud, ABurstThatUnlocksManyWeaponsKeepsTheirNotesOnScreenAndShowsEachInTurn) {
  // A single blow does the damage, so the unlocks arrive together instead of one by one as the
  // damage grows.
  Run("mode 1\nplace 0 floor 3 -4.4\nplay\nseconds 0.5\nhit 7 20000 0");
  const Object& stack = At("HealthGUI_mobile/notes/new_weapons");
  // The top of the speed buttons, and half the height of a note.
  const float pixel = stack.Scale().y;
  const float lowestEdge = At("SpeedGameGUI_mobile/controls/button0").Position().y + 43 * pixel;
  // A note is read again in each frame that it stays up, and the set still counts its name once.
  std::set<std::string> named;
  std::size_t most = 0;
  float lowest = stack.Position().y;
  const auto watch = [&] {
    for (const Object* note : stack.Children()) {
      named.insert(note->Child("bg/name").Get<zorvath::Text>().GetText());
      lowest = std::min(lowest, note->Position().y - 41 * pixel);
    }
    most = std::max(most, stack.Children().size());
  };
  // The comma runs watch() before the test in every frame. Without the demand for more than one
  // name, the empty stack before the first note would end the wait at once.
  RunUntil([&] { return watch(), named.size() > 1 && stack.Children().empty(); }, "every note to have come and gone",
           60);
  EXPECT_GT(lowest, lowestEdge);
  // A few at a time, so that the dummy stays in sight.
  EXPECT_EQ(most, 3u);
  const auto icons = At("HealthGUI_mobile/weapons").GetAllBelow<WeaponUnlockIcon>();
  const auto opened = std::ranges::count_if(icons, [](const WeaponUnlockIcon* icon) {
    return BuildingGUI::instance().IsWeaponOpened(icon->unlock().weapon);
  });
  EXPECT_GT(opened, 9);
  // Each opened weapon has had its own note; one dropped from the queue would leave fewer names
  // than weapons.
  EXPECT_EQ(named.size(), static_cast<std::size_t>(opened));
}

TEST_F(Hud, AFinishingSceneShowsNoNewNoteUntilItEnds) {
  Run("mode 1\nmoney 9999\nplace 15 left -9.6 0\nplay\nseconds 0.5\nkill 15");
  const Object& stack = At("HealthGUI_mobile/notes/new_weapons");
  std::size_t most = 0;
  // Those that came with the killing blow leave quickly, and the rest wait as long as the scene stands.
  RunSeconds(2);
  // Samples the stack and then runs a frame, 90 times, so a note that comes up for a moment is
  // caught too.
  for (int frame = 0; frame < 90; ++frame, RunFrames(1)) most = std::max(most, stack.Children().size());
  // Shows that the scene was still standing during the samples; had it ended, an empty stack would
  // prove nothing.
  EXPECT_TRUE(Game::IsFatalityNow());
  EXPECT_EQ(most, 0u);
  Run("stop");
  RunUntil([&] { return !stack.Children().empty(); }, "the waiting notes", 5);
}

TEST_F(Hud, EveryWeaponOfAStoryCanBeUnlocked) {
  for (int mode : {1, 4}) {
    Run(Format("mode {}", mode));
    // 16100 is the full length of the bar, so every threshold on it is passed without a dummy
    // being hurt.
    GUIManager::instance().GetHealthGUI().SetRecordDamage(16100, false, true);
    for (int tab = 0; tab < BuildingGUI::instance().TabCount(); ++tab) {
      // Buttons() is read again after each ShowTab(), so that the buttons of every tab get their
      // turn.
      BuildingGUI::instance().ShowTab(tab);
      for (WeaponButton* button : BuildingGUI::instance().Buttons())
        EXPECT_TRUE(BuildingGUI::instance().IsWeaponOpened(button->weaponId())) << button->object().Path();
    }
    Run("menu");
  }
}

TEST_F(Hud, TheLastAchievementEndsTheModeButALoadDoesNot) {
  Run("mode 1");
  // Written straight to the save, so the progress widget learns of it only from the
  // UpdateProgress() calls below.
  for (int slot = 0; slot < LAB_SLOTS.count; ++slot) GameSave::CompleteAchievement(slot);
  auto& progress = GUIManager::instance().GetAchievementProgress();
  const double objects = Number("objects");
  // With false the bar reads full but nothing is created; with true the end of the mode appears,
  // which shows as a growing count of objects.
  progress.UpdateProgress(false);
  EXPECT_EQ(progress.GetPrc(), 1);
  EXPECT_EQ(Number("objects"), objects);
  progress.UpdateProgress(true);
  EXPECT_GT(Number("objects"), objects);
}

TEST_F(Hud, ATabletHasAFourthCard) {
  for (auto [tablet, cards] : {std::pair{0, 3u}, {1, 4u}}) {
    // Set before the mode is entered, because the cards are laid out for the device when the room
    // is built.
    Settings::instance().SetInt("tablet", tablet);
    Run("mode 1");
    EXPECT_EQ(At(".").GetAllBelow<GUIAchievement>().size(), cards);
    Run("menu");
  }
}

TEST_F(Hud, AComboNeedsABurstAndCountsItsFirstHitTwice) {
  Run("mode 2");
  Combo& combo = Combo::instance();
  // 600 in all, but 0.6 s apart, gives no combo, while 450 in the same frame below does: the gap
  // decides, not the sum.
  combo.UpdateDamage(300);
  RunSeconds(0.6f);
  combo.UpdateDamage(300);
  EXPECT_FALSE(IsComboShown());

  combo.Reset();
  combo.UpdateDamage(250);
  // This hit opens the combo and is added a second time: 250 + 200 + 200 = 650.
  combo.UpdateDamage(200);
  RunFrames(5);
  EXPECT_EQ(TextAt("combo/banner/Text"), "650 OUCH!");
  // Five frames after the last hit the combo still takes it, 650 + 951 = 1601; the 5000 that comes
  // six frames after this one is left out.
  combo.UpdateDamage(951);
  RunFrames(6);
  combo.UpdateDamage(5000);
  RunFrames(1);
  EXPECT_EQ(TextAt("combo/banner/Text"), "1601 SPLINTERS!") << "a closing combo counts nothing";
  RunSeconds(2.6f);
  EXPECT_FALSE(IsComboShown());

  // Bolts bring up the banner although 10 damage is little, and the damage text stays empty, so
  // the two texts joined read only the bolts.
  for (int bolt = 0; bolt < 5; ++bolt) combo.AddBolt();
  combo.UpdateDamage(10);
  RunFrames(1);
  EXPECT_TRUE(IsComboShown());
  EXPECT_EQ(TextAt("combo/banner/Text") + TextAt("combo/banner/boltText"), "5 BOLTS!");
}

// The word after a count takes the count's plural form: Polish has one for 22 to 24 and another for 5 to 21.
TEST_F(Hud, ABannersWordAgreesWithItsCount) {
  Run("mode 2");
  Localization::SetCurrentLanguage(Language::PL);
  Combo& combo = Combo::instance();
  const std::pair<int, const char*> bolts[] = {{5, "5 BEŁTÓW!"}, {22, "22 BEŁTY!"}, {25, "25 BEŁTÓW!"}};
  // The bolts add up within one combo and added isn't reset, so the steps are 5, then 17 more to
  // 22, then 3 more to 25.
  for (int added = 0; const auto& [count, banner] : bolts) {
    for (; added < count; ++added) combo.AddBolt();
    combo.UpdateDamage(10);
    RunFrames(1);
    EXPECT_EQ(TextAt("combo/banner/boltText"), banner);
  }
  combo.Reset();
  Localization::SetCurrentLanguage(Language::RO);
  combo.UpdateDamage(250);
  // The second hit counts twice, 250 + 700 + 700 = 1650, and Romanian puts "de" between such a
  // number and its noun.
  combo.UpdateDamage(700);
  RunFrames(1);
  EXPECT_EQ(TextAt("combo/banner/Text"), "1650 DE AȘCHII!");
  Localization::SetCurrentLanguage(Language::EN);
}

// A hit on a part against a wall still shows its whole number, tilted as it is.
TEST_F(Hud, ADamageNumberStaysOnTheScreen) {
  Run("mode 2\nplay");
  const Rect view = Camera::Main().View();
  // One point beyond the left edge, one just inside it, the middle, and one right on the right
  // edge.
  for (const float x : {view.min.x - 1, view.min.x + 0.1f, 0.f, view.max.x}) {
    // Each x gives its own number, 43000 for the middle, so the right text can be found among
    // those still up from earlier rounds. Five digits also make it wide.
    const int damage = 43000 + static_cast<int>(x * 10);
    DamagesManager::instance().AddDamage({x, 0}, static_cast<float>(damage));
    RunSeconds(0.3f);  // at its full size
    const auto numbers = DamagesManager::instance().object().GetAllBelow<WorldText>();
    const auto number = std::ranges::find(numbers, std::to_string(damage), &WorldText::GetText);
    ASSERT_NE(number, numbers.end());
    const Object& shown = (*number)->object();
    // The extent is in pixels, so it is scaled and divided by PIXELS_PER_UNIT to be compared with
    // the camera's view.
    const Vec2 box = shown.Scale().x * (*number)->Shaped().extent / PIXELS_PER_UNIT;
    const float tilt = Radians(shown.Angle());
    // The width of a turned box is w * cos + h * |sin|. A box of 2 by 0.5 tilted by 10 degrees
    // reaches about 1.03 to each side instead of 1. The absolute value covers a tilt either way.
    const float halfWidth = 0.5f * (box.x * std::cos(tilt) + box.y * std::abs(std::sin(tilt)));
    EXPECT_GE(shown.Position().x - halfWidth, view.min.x - 0.01f) << x;
    EXPECT_LE(shown.Position().x + halfWidth, view.max.x + 0.01f) << x;
    if (x == 0) {
      EXPECT_FLOAT_EQ(shown.Position().x, 0) << "a number well inside stays where it was hit";
    }
  }
}

TEST_F(Hud, TheSpeedEasesAndAPauseHoldsUntilPlay) {
  // Key 4 before the play has no effect on its starting speed of 1. A speed picked while paused is
  // only remembered: button3 leaves the game at 0, and the play button then eases up to 2, still
  // below 0.1 after one frame. A new visit to the room starts at 1 again.
  Run(R"(mode 2
         key 4
         play
         seconds 1
         expect speed == 1
         click button0
         until speed == 0.25 within 2
         key space
         until speed == 0 within 2
         click button3
         seconds 1
         expect speed == 0
         click playButton
         frames 1
         expect speed < 0.1
         until speed == 2 within 2
         menu
         mode 2
         play
         seconds 1
         expect speed == 1)");
  // The button of the speed now in force can't be pressed.
  EXPECT_FALSE(At("SpeedGameGUI_mobile/controls/button2").Get<Button>().IsInteractable());
}

// Each frame runs at the speed that the last one eased to, so from 0.01 it grows by a fifth a frame.
TEST_F(Hud, ResumingGrowsTheSpeedByAFifthAFrame) {
  Run("mode 2\nplay\nkey space\nuntil speed == 0 within 2\nclick playButton");
  // From 0.01 to 0.5 takes about 22 frames at a fifth more each. The loop ends there, well before
  // the speed reaches its target and has to stop growing.
  for (float speed = SpeedGameGUI::instance().currentSpeed(); speed < 0.5f;) {
    RunFrames(1);
    EXPECT_FLOAT_EQ(Time::Delta(), speed * Time::FRAME);
    const float next = SpeedGameGUI::instance().currentSpeed();
    EXPECT_NEAR(next / speed, 1.2f, 1e-4f);
    speed = next;
  }
}

TEST_F(Hud, ARunningEaseDoesNotRestartAGameThatWasStopped) {
  Run("mode 2\nplay\nkey 1");
  // The ease towards 0.25 must still be under way, or stopping the game would interrupt nothing.
  ASSERT_NE(SpeedGameGUI::instance().currentSpeed(), 0.25f);
  Game::instance().SetSpeed(0);
  Run("key 4\nseconds 1\nexpect speed == 0");
}

TEST_F(Hud, TheDamageScreenKeepsTheLastDummysWoundsAndFacesThePlayer) {
  Run("mode 1");
  // The arm goes from 1300 to 399.5, shown as 399, and the record of 900.5 as 900. It is the
  // dummy's right arm, so the screen, which faces the player, shows it on the widgets named for
  // the left.
  Game::instance().GetRagdoll()->GetPartByType(T_ARM_R_0)->TakeDamage(900.5f, GUN, nullptr);
  RunFrames(1);
  NextDummy();
  Run("click b_RagdollDamage\nexpect screen == DAMAGE");
  EXPECT_EQ(TextAt("DamageGUI/panel/log_stats/l_hand_0_stats/gauge/value"), "399/1300");
  EXPECT_EQ(At("DamageGUI/panel/dummy_log/hand_l_0").Get<Image>().GetImage().Name(), "limb_2");
  EXPECT_EQ(TextAt("DamageGUI/panel/record/record_val"), "900");

  // Just over two thirds of the life still counts as whole, exactly one third is already level 2,
  // and only zero gives 3.
  for (auto [life, level] : {std::pair{1500.f, 0}, {1001.f, 0}, {500.f, 2}, {1.f, 2}, {0.f, 3}})
    EXPECT_EQ(DamageStat::DamageLevel(life, 1500), level) << life;
  // With no full life to compare with, the answer is 0 and not the 3 of a lost part.
  EXPECT_EQ(DamageStat::DamageLevel(0, 0), 0);
}

TEST_F(Hud, TheLabsTutorialHoldsTheGridOnlyWhereItIsShown) {
  for (auto [mode, stageAfter, deaf] : {std::tuple{1, 7, true}, {2, 5, false}, {5, 5, false}}) {
    Run(Format("mode {}", mode));
    // Closing the damage screen moves the lab's lesson from 5 to 7 and holds the grid; in the
    // other modes the stage must stay at 5.
    GameSave::SetTutorialProgress2(5);
    GUIManager::instance().ShowDamageGUI();
    GUIManager::instance().HideDamageGUI(true);
    EXPECT_EQ(GameSave::GetTutorialProgress(), stageAfter) << "mode " << mode;
    EXPECT_EQ(PlacementGrid::instance().ignoreSelection(), deaf) << "mode " << mode;
    // 10 is the finished stage, so the lesson doesn't run on into the next round.
    GameSave::SetTutorialProgress2(10);
    Run("menu");
  }
}

TEST_F(Hud, ADamageNumberRisesAndGoesAfterASecond) {
  Run("mode 2");
  DamagesManager::instance().AddDamage({2, 0}, 12.9f);
  const auto numbers = DamagesManager::instance().object().GetAllBelow<WorldText>();
  // The manager also holds texts that aren't in use, so the one just added is picked by being
  // live.
  const auto shown = std::ranges::find_if(numbers, &WorldText::IsLive);
  ASSERT_NE(shown, numbers.end());
  EXPECT_EQ((*shown)->GetText(), "12");
  RunSeconds(0.5f);
  EXPECT_NEAR((*shown)->Position().y, 1.43f, 0.05f);
  RunSeconds(0.6f);
  EXPECT_FALSE((*shown)->IsLive());
}

TEST_F(Hud, EveryTextFitsItsBox) {
  // Large values go in first, so that the boxes are checked with long numbers in them.
  Run("mode 1\nmoney 99999");
  HurtUpTo(8050);
  NextDummy();
  for (const char* path : {"DamageGUI", "IngameGUI_mobile"}) At(path).SetActive(true);
  for (const zorvath::Text* text : At(".").GetAllBelow<zorvath::Text>())
    EXPECT_TRUE(text->Shaped().fits && text->Shaped().hasAllGlyphs) << text->object().Path();
}

// -- Screens of other shapes

class ScreenShape : public PlayTest, public testing::WithParamInterface<Vec2> {
 protected:
  ScreenShape() : PlayTest({.screenSize = GetParam()}) { Run("skip-tutorials\nmode 1"); }

  // The top or the bottom edge of what the object shows, in canvas pixels.
  static float EdgeOf(std::string_view path, bool top) {
    const Object& object = GUIManager::instance().Child(path);
    const Rect box = Widget::BoxOf(object);
    // FrameOf() maps the object's own box to canvas pixels, so edges of widgets with different
    // parents can be compared.
    const Affine frame = GUIManager::instance().Get<Canvas>().FrameOf(object);
    return frame.Point(top ? box.max : box.min).y;
  }
};

TEST_P(ScreenShape, TheBarsKeepToTheScreensEdgesAndTheRoomStaysWhole) {
  // Takes the higher and the lower of two opposite corners, so it doesn't matter whether screen y
  // runs up or down.
  const float top = std::max(Canvas::FromScreen({0, 0}).y, Canvas::FromScreen(GetParam()).y);
  const float bottom = std::min(Canvas::FromScreen({0, 0}).y, Canvas::FromScreen(GetParam()).y);
  EXPECT_NEAR(EdgeOf("BaseBg/top_bar", true), top, 1);
  EXPECT_NEAR(EdgeOf("BaseBg/bottom_bar", false), bottom, 1);
  // The buttons on the bars went with them.
  EXPECT_NEAR(EdgeOf("b_Pause", true), top - 5, 12);
  EXPECT_LT(EdgeOf("BuildingGUI_mobile/clear/_ClearZones", false), bottom + 80);
  const Rect view = Camera::Main().View();
  // The room reaches 9.6 to each side, so a narrow screen must show more height rather than cut
  // off the walls.
  EXPECT_LE(view.min.x, -9.6f);
  EXPECT_GE(view.max.x, 9.6f);
}

// These are 16:9, 4:3, 16:10 and an ultrawide shape.
INSTANTIATE_TEST_SUITE_P(Hud, ScreenShape,
                         testing::Values(Vec2{1920, 1080}, Vec2{1024, 768}, Vec2{1680, 1050}, Vec2{2560, 1080}));

class SquareScreen : public PlayTest {
 protected:
  // Unlike the other fixtures here it doesn't skip the tutorials, because the first lesson is what
  // it tests.
  SquareScreen() : PlayTest({.screenSize = {1024, 768}}) {}
};

TEST_F(SquareScreen, TheFirstLessonFramesTheMinesButtonAndItsHandReachesTheSpot) {
  Run("click mainMenuButtons/play\nuntil screen == TUTORIAL within 5\nseconds 2\nclick 1/msg/button\nseconds 0.2");
  const Object& step = GUIManager::instance().Child("tutorial_holder").Children().front()->Child("2");
  EXPECT_LT(Distance(step.Child("selection/frame").Position(), Object::Named("b_mine").Position()), 0.3f);
  float nearest = 1e9f;
  // The hand keeps moving, so its nearest approach over 80 frames is taken rather than its place
  // in one of them.
  for (int frame = 0; frame < 80; ++frame, RunFrames(1))
    nearest = std::min(nearest, Distance(step.Child("selection/hand").Position(), step.Child("spot").Position()));
  EXPECT_LT(nearest, 0.3f);
}

TEST_F(Hud, ThePauseMenuFadesTheBarsOutBetweenItsDoorsAndBackOnContinue) {
  Run("mode 1\nclick b_Pause\nseconds 0.5");
  // Zero and one are compared exactly, so the fade must be over within the half second, not just
  // close to its end.
  for (const char* part : {"BaseGUI_mobile", "HealthGUI_mobile", "BuildingGUI_mobile", "BaseBg"})
    EXPECT_EQ(At(part).Get<Group>().Opacity(), 0) << part;
  Run("click mainMenuButtons/play\nseconds 0.5");
  for (const char* part : {"BaseGUI_mobile", "HealthGUI_mobile", "BuildingGUI_mobile", "BaseBg"})
    EXPECT_EQ(At(part).Get<Group>().Opacity(), 1) << part;
}

}  // namespace
}  // namespace zorvath
