// Modes, the play cycle, the wallet and the progress.

#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/localization.h"
#include "game/core/player_money.h"
#include "game/core/weapon_levels.h"
#include "game/gamepad/my_input_manager.h"
#include "game/grid/placement_grid.h"
#include "game/gui/main_menu/main_menu_gui.h"
#include "game/gui/pause/pause_menu.h"
#include "game/gui/tutorial/tutorial.h"
#include "play/commands.h"
#include "play/report.h"

namespace zorvath {
namespace {

// The Game instance stands for the mode: it exists while one is entered, and LeaveMode waits for
// it to go.
bool IsInMode() { return Game::TryInstance() != nullptr; }

void RequireMode() {
  if (!IsInMode()) Fail("this needs a mode to be entered");
}

void RequireMainMenu() {
  if (IsInMode()) Fail("this needs the main menu");
}

// Both bounds are allowed. Callers rely on this check before they use the number as an id or cast
// it to an enum.
int IntWithin(Arguments& arguments, int least, int most) {
  const int value = arguments.Int();
  if (value < least || value > most) Fail("{} is not within {} to {}", value, least, most);
  return value;
}

void WaitForDummy(Play& play) {
  // The instance is checked first because the other two conditions use it, and this is polled
  // while the game may still be loading.
  play.RunUntil([] { return IsInMode() && !Game::instance().IsInStop() && Game::instance().GetRagdoll(); },
                "the dummy to wait in the door");
}

void SkipTutorials(Play&, Arguments&) {
  RequireMainMenu();
  GameSave::SetTutorialProgress2(lab_stage::DONE);
  GameSave::SetArmoryTutorialProgress(armory_stage::DONE);
  GameSave::SetDungeonTutorialReseted(true);
  GameSave::SetAdditionalUpgradesNotification(true);
  // One save follows all four changes, and its result is checked so that a script does not go on
  // with progress that was never written.
  if (!GameSave::Save()) Fail("the progress file could not be written");
}

void EnterMode(Play& play, Arguments& arguments) {
  RequireMainMenu();
  const int mode = IntWithin(arguments, GameMode::M_LAB_STORY, GameMode::M_MASTER);
  MainMenuGUI::instance().PlayMode(mode);
  // Returns only once the dummy is there, so the next command can act on it at once.
  WaitForDummy(play);
}

void LeaveMode(Play& play, Arguments&) {
  RequireMode();
  PauseMenu::instance().ExitToMainMenu();
  play.RunUntil([] { return !IsInMode(); }, "the room to go");
  play.RunFrames(2);
}

void StartPlay(Play& play, Arguments&) {
  RequireMode();
  // Play starts only from the build state, so a second `play` in a row fails.
  if (Game::state() != GameState::build) Fail("a play is already running");
  Game::instance().LoadGameScene();
  play.RunUntil([] { return Game::state() == GameState::play; }, "play to start", 1);
}

void StopPlay(Play& play, Arguments&) {
  RequireMode();
  // The build state alone does not refuse: while the game is still in its stop, the command goes
  // through and waits for the dummy like any other.
  if (Game::state() == GameState::build && !Game::instance().IsInStop()) Fail("no play is running");
  Game::instance().StopPlay();
  WaitForDummy(play);
}

void SetMoney(Play&, Arguments& arguments) {
  RequireMode();
  // LoadMoney takes both balances, so the one that should not change is read and passed back.
  // Crystals are what PlayerMoney calls euros.
  PlayerMoney::LoadMoney(arguments.Int(), PlayerMoney::GetEuros());
}

void SetCrystals(Play&, Arguments& arguments) {
  RequireMode();
  PlayerMoney::LoadMoney(PlayerMoney::GetDollars(), arguments.Int());
}

void SetLevel(Play&, Arguments& arguments) {
  RequireMode();
  // The level's upper bound depends on the upgrade id, so the weapon number is checked and
  // converted before the level is read.
  const int id = UpgradeIdOf(IntWithin(arguments, 0, TOTAL_WEAPONS - 1));
  const int level = IntWithin(arguments, 1, WeaponLevels::GetMaxWeaponLevel(id));
  WeaponLevels::SetWeaponLevel(id, level);
  // The grid is told as well as WeaponLevels, with the same upgrade id and level.
  PlacementGrid::instance().UpdateWeaponslevel(id, level);
}

void SetLanguage(Play&, Arguments& arguments) {
  // The range check keeps the cast within the known languages. No mode is required, so this works
  // in the main menu too.
  Localization::SetCurrentLanguage(static_cast<Language>(IntWithin(arguments, 0, LANGUAGE_COUNT - 1)));
}

const Commands GAME_COMMANDS{
    {"skip-tutorials", SkipTutorials},
    {"mode", EnterMode},
    {"menu", LeaveMode},
    {"play", StartPlay},
    {"stop", StopPlay},
    {"money", SetMoney},
    {"crystals", SetCrystals},
    {"level", SetLevel},
    {"language", SetLanguage},
};

// Enums are reported by name, so a script writes `expect state == play`. The mode is a plain
// number and is compared as one.
const Report GAME_KEYS{
    {"mode", []() -> Json { return GameMode::GetGameMode(); }},
    {"state", []() -> Json { return EnumName(Game::state()); }},
    {"screen", []() -> Json { return EnumName(MyInputManager::instance().currentMenu()); }},
    {"input", []() -> Json { return EnumName(MyInputManager::instance().currentInput()); }},
    {"dollars", []() -> Json { return PlayerMoney::GetDollars(); }},
    {"crystals", []() -> Json { return PlayerMoney::GetEuros(); }},
    {"record", []() -> Json { return GameMode::GetDamageRecord(); }},
    {"achievements",
     []() -> Json {
       return GameSave::GetCompletedAchievementNum({0, ACHIEVEMENT_SLOTS});
     }},
};

}  // namespace
}  // namespace zorvath
