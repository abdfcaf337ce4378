/*
 * Switches the interface between building and play, and puts the full screens over the room. Init
 * picks the one top bar that the other methods talk to, so it has to run before the panels are
 * switched or the achievements addressed. Opening the damage or upgrades screen goes through
 * CoverRoom, and the closing method undoes that by returning to the room and restoring the button
 * effects. Escape chooses what to close from the current navigation menu, after the windows that
 * have no menu of their own.
 */
#include "game/gui/gui_manager.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/platform/settings.h"
#include "engine/ui/widget.h"
#include "game/core/game_save.h"
#include "game/core/sound/ui_sounds.h"
#include "game/desert/destroyer_mode_records.h"
#include "game/gamepad/my_input_manager.h"
#include "game/gamepad/navigation.h"
#include "game/grid/building_gui.h"
#include "game/grid/grid_ui.h"
#include "game/grid/placement_grid.h"
#include "game/gui/base_gui.h"
#include "game/gui/combo.h"
#include "game/gui/damage_gui.h"
#include "game/gui/health_gui.h"
#include "game/gui/ingame_gui.h"
#include "game/gui/pause/options_panel.h"
#include "game/gui/pause/pause_menu.h"
#include "game/gui/replay/gif_preview_gui.h"
#include "game/gui/skins/skin_menu.h"
#include "game/gui/speed_game_gui.h"
#include "game/gui/total_achievements_progress.h"
#include "game/gui/tutorial/tutorial.h"
#include "game/gui/upgrades/upgrades_gui.h"
#include "game/handmode/picker/hand_mode_weapons_gui.h"

namespace zorvath {
namespace {

constexpr std::string_view TABLET_SETTING = "tablet";

}  // namespace

REGISTER_COMPONENT(GUIManager);

bool GUIManager::IsTablet() { return Settings::instance().GetInt(TABLET_SETTING) != 0; }

void GUIManager::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_phoneBar, m_tabletBar, m_buildingGUI, m_healthGUI, m_ingameGUI, m_speedGameGUI, m_damageGUI,
                 m_achievementsProgress, m_combo, m_sandboxOpen, m_desertOpen, m_upgradesGUI, m_androidRate, m_hud);
  DECLARE_ACTIONS(fields, &GUIManager::ShowDamageGUI, &GUIManager::CloseDamageGUI, &GUIManager::ShowUpgradesGUI,
                  &GUIManager::HideUpgradesGUI);
}

void GUIManager::Init() {
  // The setting is read once here: the other bar is destroyed, so a later change of the setting
  // doesn't swap them.
  m_baseGUI = IsTablet() ? m_tabletBar : m_phoneBar;
  (IsTablet() ? m_phoneBar : m_tabletBar)->object().Destroy();
  m_baseGUI->object().SetActive(true);

  m_buildingGUI->Init();
  m_healthGUI->StartInit();
  m_ingameGUI->Init();
  HideDamageGUI(/*playSound=*/false);
  // Last, because it uses the bar chosen above and the panels just initialised.
  ShowGUI(BUILDING_GUI);
}

// Any value other than INGAME_GUI counts as building. Only one of the two panels is active at a
// time, and the speed panel comes and goes with play.
void GUIManager::ShowGUI(Panels panels) {
  const bool playing = panels == INGAME_GUI;
  PlacementGrid::instance().overlay().Hide();
  if (playing) m_buildingGUI->HideStartGame();
  m_buildingGUI->object().SetActive(!playing);
  m_ingameGUI->object().SetActive(playing);
  m_baseGUI->ShowUpgradesButton(!playing);
  Tutorial::OnPanelsChanged(playing);
  if (playing) {
    m_ingameGUI->StopButtonBlink();
    ShowSpeedGameGUI();
  } else {
    HideSpeedGameGUI(/*allMenu=*/true);
  }
}

// Counted in frames, as the game stands still behind the doors: about as long as they take to close.
void GUIManager::Update() {
  constexpr float FADE_STEP = 0.2f;
  for (const Ref<Group>& part : m_hud) {
    // A full fade takes five frames, 1 / 0.2. It starts from the present opacity, so one turned
    // back at 0.6 needs two steps to reach 1.
    if (part) part->SetOpacity(MoveTowards(part->Opacity(), m_hudShown ? 1.f : 0.f, FADE_STEP));
  }
  if (Input::instance().Pressed(Key::escape)) Escape();
}

// Escape closes the screen in front, as the pad's B does, and in the room opens or closes the pause menu, as the pad's
// back button does.
void GUIManager::Escape() {
  // The replay's window and the armory's picker stand in front of the room without a screen of their own.
  if (GIFPreviewGUI& replay = GIFPreviewGUI::instance(); replay.isShowing() || replay.inGifSave()) {
    // While a GIF is being saved the key is swallowed, so that neither the window nor anything
    // behind it closes.
    if (!replay.inGifSave()) replay.HidePreview();
    return;
  }
  // The picker may be absent, hence TryInstance; an open one is closed by its toggle.
  if (HandModeWeaponsGUI* picker = HandModeWeaponsGUI::TryInstance(); picker && picker->isShowing()) {
    return picker->ShowHide();
  }
  PauseMenu& pause = PauseMenu::instance();
  switch (navigation::Current()) {
    using enum MenuType;
    case INGAME:
    case SELECTING_WEAPONS:
    case SPEED:
    case TUTORIAL: return pause.Show();
    case PAUSE:
      // One layer for each press, innermost first: the controller page, then the options, then the
      // menu itself.
      if (pause.options().isControllerShow()) return pause.options().HideController();
      if (pause.options().isOptionShow()) return pause.options().ShowOptions(false);
      return pause.Hide();
    case SAVE: return pause.HideSaveRoomMenu();
    case LOAD: return pause.HideLoadRoomMenu();
    case DAMAGE: return CloseDamageGUI();
    case UPGRADE: return HideUpgradesGUI();
    case YES_NO_DIALOG:
      // The key answers only the dialog of the upgrades screen; with that screen closed it does
      // nothing.
      if (UpgradesGUIShown()) m_upgradesGUI->Get<UpgradesGUI>().HideResetMenu();
      return;
    case CLEAR_ZONE: return m_buildingGUI->HideClearZones();
    case SKIN: return SkinMenu::instance().SelectHelmet();
    case DESTROYER_STAT:
      DestroyerModeRecords::instance().DestroyRecordGUI();
      return MyInputManager::instance().ChangeMenu(SPEED);
    default: return;
  }
}

void GUIManager::StartGame() { m_baseGUI->StartGame(); }

void GUIManager::ResetAchievements() { m_baseGUI->ResetAchievements(); }

// Has an effect only until the stats have been filled once; UpdateDamageStats refreshes them on
// each call.
void GUIManager::InitDamageStats() { m_damageGUI->InitStats(); }

void GUIManager::UpdateDamageStats() { m_damageGUI->UpdateStats(); }

void GUIManager::AddDamageStreak(float damage) { m_combo->UpdateDamage(damage); }

void GUIManager::ShowSpeedGameGUI() { m_speedGameGUI->Show(); }

void GUIManager::HideSpeedGameGUI(bool allMenu) { m_speedGameGUI->Hide(allMenu); }

void GUIManager::DisableGIFButtonGUI() { m_speedGameGUI->SetGIFButtonEnabled(false); }

void GUIManager::EnableGIFButtonGUI() { m_speedGameGUI->SetGIFButtonEnabled(true); }

void GUIManager::ShowDamageGUI() {
  m_damageGUI->object().SetActive(true);
  Tutorial::Advance(lab_stage::OPEN_DAMAGE, lab_stage::DAMAGE_OPEN);
  CoverRoom(MenuType::DAMAGE);
}

// Init runs this too, before the player has opened the screen, so each step has to suit that
// moment; only the click can be left out.
void GUIManager::HideDamageGUI(bool playSound) {
  m_damageGUI->object().SetActive(false);
  Tutorial::Advance(lab_stage::DAMAGE_OPEN, lab_stage::MONEY_AND_WEAPONS);
  Tutorial::ReturnToRoom();
  if (playSound) UISounds::PlayGuiButton();
  SetButtonEffects(true);
}

bool GUIManager::DamagesGUIShown() const { return m_damageGUI->object().IsSwitchedOn(); }

void GUIManager::ShowUpgradesGUI() {
  Tutorial::Advance(lab_stage::OPEN_UPGRADES, lab_stage::DONE);
  m_upgradesGUI->SetActive(true);
  CoverRoom(MenuType::UPGRADE);
}

// Closing this screen saves even if nothing was bought, with the story objects ahead of the save
// itself.
void GUIManager::HideUpgradesGUI() {
  m_upgradesGUI->SetActive(false);
  GameSave::SaveStoryObjects();
  GameSave::Save();
  Tutorial::ReturnToRoom();
  UISounds::PlayGuiButton();
  SetButtonEffects(true);
}

void GUIManager::ShowSandboxOpen() { m_sandboxOpen->SetTrigger("show"); }

void GUIManager::ShowDesertOpen() { m_desertOpen->SetTrigger("show"); }

// The shared half of opening a full screen. Whatever calls this needs a closing method that calls
// Tutorial::ReturnToRoom and SetButtonEffects(true), or the button effects stay off.
void GUIManager::CoverRoom(MenuType screen) {
  UISounds::PlayGuiButton();
  PlacementGrid::instance().IgnoreSelection();
  MyInputManager::instance().ChangeMenu(screen);
  SetButtonEffects(false);
}

// Both panels are set though only one is active, so the effects are right whichever is shown next.
void GUIManager::SetButtonEffects(bool visible) {
  m_buildingGUI->SetStartGameButtonFXVisibility(visible);
  m_ingameGUI->SetStopGameButtonFXVisibility(visible);
}

}  // namespace zorvath
