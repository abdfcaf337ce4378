/*
 * Runs the main menu, from the progress bars to the entry into a mode. Start fills the bars from
 * the save, picks a tip and may lay the cartoon on top. Choosing a mode sets a flag that blocks
 * further choices and Escape, prepares the save and the achievements, and changes the mode after a
 * short wait. The options and authors' pages take turns, and a reset goes through a question that
 * remembers which mode it is about.
 */
#include "game/gui/main_menu/main_menu_gui.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "game/achievements/base_achievement.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/localization.h"
#include "game/core/save/game_data.h"
#include "game/core/sound/music_controller.h"
#include "game/core/sound/ui_sounds.h"
#include "game/desert/destroyer_mode_records.h"
#include "game/gui/localized_text.h"
#include "game/gui/main_menu/menu_button_progress.h"
#include "game/gui/pause/options_panel.h"
#include "game/gui/web_link.h"
#include "game/ragdoll/camera/main_camera.h"

namespace zorvath {
namespace {

// Long enough for the loading text to reach the screen.
constexpr float LOAD_WAIT_SECONDS = 0.1f;
constexpr float FULL_BAR_METRES = 100;

// Runs before the mode is set, so it goes by the number it is given. Modes other than the lab, the
// hand and the dungeon need nothing here.
void PrepareMode(int mode) {
  if (mode == GameMode::M_LAB_STORY) BaseAchievement::InitNEXT_IDForLab();
  if (mode == GameMode::M_HAND) BaseAchievement::InitNEXT_IDForHand();
  if (mode != GameMode::M_DUNGEON) return;
  BaseAchievement::InitNEXT_IDForDungeon();
  // The dungeon shares the lab's tutorial, and runs it once more for a newcomer.
  if (GameSave::dungeonTutorialReseted()) return;
  // Saved together with the reset, so that later entries return above and leave the tutorial's
  // progress alone.
  GameSave::SetDungeonTutorialReseted(true);
  GameSave::ResetTutorialProgress();
  GameSave::Save();
}

void ShowFarthestFlight(MenuButtonProgress& desert) {
  desert.SetFProgress(DestroyerModeRecords::maxDistRecord(), FULL_BAR_METRES);
  const std::string_view direction = DestroyerModeRecords::maxDistType();
  // The recorded direction is also the name of the child under "icon" that gets switched on.
  if (!direction.empty()) desert.Child("icon").Child(direction).SetActive(true);
}

}  // namespace

REGISTER_COMPONENT(MainMenuGUI);

void MainMenuGUI::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_doors, m_mainMenuButtons, m_progressResetMenu, m_translateButton, m_lab, m_dungeon, m_armory,
                 m_sandbox, m_desert, m_master, m_options, m_resetGameText, m_tip, m_cartoon);
  DECLARE_ACTIONS(fields, &MainMenuGUI::PlayMode, &MainMenuGUI::OptionsShow, &MainMenuGUI::AuthorsClick,
                  &MainMenuGUI::ShowResetProgressMenu, &MainMenuGUI::HideResetProgressMenu,
                  &MainMenuGUI::ResetStoryProgress, &MainMenuGUI::OpenTranslateURL, &MainMenuGUI::ExitToDesktop);
}

void MainMenuGUI::Start() {
  MainCamera::instance().ForceGameScale();
  // Asked for only while game music is on; otherwise the music is left as it is.
  if (MusicController::IsGameMusic()) MusicController::PlayMenuMusic();
  m_translateButton->SetActive(TRANSLATION_PAGE.IsSet());
  UpdateButtonsProgress();
  ShowTip();
  // The flag is static, so the cartoon comes once per run of the program, however often the menu
  // starts. It is set only when the cartoon is enabled, because the exchange stands after the &&.
  if (Engine::instance().IsEnabled("cartoon") && !std::exchange(m_cartoonWasCreated, true)) CreateCartoon();
}

// Escape closes what stands over the menu, the topmost first.
void MainMenuGUI::Update() {
  if (m_inLoadGameMode || !Input::instance().Pressed(Key::escape)) return;
  if (m_progressResetMenu->IsActive()) return HideResetProgressMenu();
  if (m_showAuthors) return AutorsShow(false);
  if (m_options->isControllerShow()) return m_options->HideController();
  if (m_options->isOptionShow()) m_options->ShowOptions(false);
}

void MainMenuGUI::CreateCartoon() { m_cartoon.Instantiate(&object()); }

void MainMenuGUI::UpdateButtonsProgress() {
  m_lab->SetProgress(GameSave::GetCompletedLabAchievementNum(), LAB_SLOTS.count);
  m_dungeon->SetProgress(GameSave::GetCompletedDungeonAchievementNum(), DUNGEON_SLOTS.count);
  m_armory->SetProgress(GameSave::GetCompletedHandAchievementNum(), HAND_SLOTS.count);
  m_master->SetProgress(GameSave::gameData().m_damageRecordMaster, FULL_DAMAGE_RECORD);

  // A locked mode shows how near the player has come to destroying a dummy, which opens it.
  const int storyRecord = std::max(GameSave::GetDamageRecord(), GameSave::GetDungeonDamageRecord());
  m_sandbox->SetOpen(GameSave::IsSandboxAvaible());
  if (GameSave::IsSandboxAvaible()) {
    m_sandbox->SetProgress(GameSave::GetDamageRecordSandbox(), FULL_DAMAGE_RECORD_SANDBOX);
  } else {
    // The hand's record counts here but not towards the desert. With 3000 in the lab, 5000 in the
    // dungeon and 9000 in the hand mode, this bar gets 9000 and the desert's gets 5000.
    m_sandbox->SetProgress(std::max(storyRecord, GameSave::GetDamageRecordHand()), FULL_DAMAGE_RECORD);
  }

  m_desert->SetOpen(GameSave::IsDesertModeAvailable());
  if (GameSave::IsDesertModeAvailable()) {
    ShowFarthestFlight(*m_desert);
  } else {
    m_desert->SetProgress(storyRecord, FULL_DAMAGE_RECORD);
  }
}

void MainMenuGUI::ShowTip() {
  const std::vector<std::string> tips = Localization::GetTipIds();
  if (!tips.empty()) m_tip->SetKey(Random::Pick(tips));
}

void MainMenuGUI::PlayMode(int mode) {
  // The exchange hands back the old value: false for the first choice, which goes on, and true for
  // any later one, which stops here.
  if (std::exchange(m_inLoadGameMode, true)) return;
  m_doors->Play("shutting");
  PrepareMode(mode);
  UISounds::PlayGuiButton();
  // The mode is captured by value, since the parameter is gone by the time the wait ends.
  After(LOAD_WAIT_SECONDS, [mode] { GameMode::SetGameMode(mode); });
}

void MainMenuGUI::ShowMainMenu(bool shown) { m_doors->object().SetActive(shown); }

void MainMenuGUI::SetSelectedElement(std::string_view button) {
  m_mainMenuButtons->Child(button).Get<Control>().Select();
}

// -- The pages. Opening one closes the other.

void MainMenuGUI::OptionsShow() {
  if (m_showAuthors) AutorsShow(false);
  m_options->OptionsShow();
}

void MainMenuGUI::AuthorsClick() {
  m_options->ShowOptions(false);
  // A second click closes the page again, while the options are closed either way.
  AutorsShow(!m_showAuthors);
}

void MainMenuGUI::AutorsShow(bool shown) {
  m_showAuthors = shown;
  m_doors->SetBool("in_about", shown);
  UISounds::PlayGuiButton();
}

// -- Resetting a mode

void MainMenuGUI::ShowResetProgressMenu(ResetMode mode) {
  // Indexed by ResetMode, so the order must match the enum: DUNGEON is 2 and picks
  // "dungeon_progress_msg". The first entry only holds the place of NONE.
  constexpr const char* QUESTIONS[] = {"", "game_progress_msg", "dungeon_progress_msg", "armory_progress_msg"};
  m_resetMode = mode;
  m_progressResetMenu->SetActive(true);
  m_resetGameText->SetKey(QUESTIONS[static_cast<int>(mode)]);
}

void MainMenuGUI::HideResetProgressMenu() { m_progressResetMenu->SetActive(false); }

// Acts on the mode that the question was opened for; NONE resets nothing. The bars are filled
// again because the menu stays open and would still show the old progress.
void MainMenuGUI::ResetStoryProgress() {
  if (m_resetMode == ResetMode::LAB) GameSave::ResetStoryProgress();
  if (m_resetMode == ResetMode::DUNGEON) GameSave::ResetDungeonProgress();
  if (m_resetMode == ResetMode::HAND) GameSave::ResetHandProgress();
  UpdateButtonsProgress();
  HideResetProgressMenu();
}

void MainMenuGUI::OpenTranslateURL() { TRANSLATION_PAGE.Open(); }

void MainMenuGUI::ExitToDesktop() {
  UISounds::PlayGuiButton();
  Engine::instance().RequestQuit();
}

}  // namespace zorvath
