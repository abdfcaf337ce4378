#include "game/gui/gui_manager.h"

#include "engine/animation/animator.h"
#include "engine/platform/settings.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/sound/ui_sounds.h"
#include "game/gamepad/my_input_manager.h"
#include "game/grid/building_gui.h"
#include "game/grid/grid_ui.h"
#include "game/grid/placement_grid.h"
#include "game/gui/base_gui.h"
#include "game/gui/combo.h"
#include "game/gui/damage_gui.h"
#include "game/gui/health_gui.h"
#include "game/gui/ingame_gui.h"
#include "game/gui/speed_game_gui.h"
#include "game/gui/total_achievements_progress.h"

namespace zorvath {
namespace {

constexpr std::string_view TABLET_SETTING = "tablet";

// The stages of the lab's tutorial that the damage and upgrades screens take part in.
constexpr int STAGE_WELCOME = 0, STAGE_OPEN_DAMAGE = 5, STAGE_DAMAGE_OPEN = 6, STAGE_MONEY = 7;
constexpr int STAGE_OPEN_UPGRADES = 9, STAGE_END = 10;

// The stored stage says nothing in the modes that never show that tutorial.
bool IsAtStage(int stage) {
  return !GameMode::GetInSandbox() && !GameMode::IsHandMode() && GameSave::GetTutorialProgress() == stage;
}

void AdvanceTutorial(int from, int to) {
  if (IsAtStage(from)) GameSave::SetTutorialProgress2(to);
}

}  // namespace

REGISTER_COMPONENT(GUIManager);

bool GUIManager::IsTablet() { return Settings::instance().GetInt(TABLET_SETTING) != 0; }

void GUIManager::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_phoneBar, m_tabletBar, m_buildingGUI, m_healthGUI, m_ingameGUI, m_speedGameGUI, m_damageGUI,
                 m_achievementsProgress, m_combo, m_sandboxOpen, m_desertOpen);
  DECLARE_ACTIONS(fields, &GUIManager::ShowDamageGUI, &GUIManager::CloseDamageGUI, &GUIManager::ShowUpgradesGUI,
                  &GUIManager::HideUpgradesGUI);
}

void GUIManager::Init() {
  m_baseGUI = IsTablet() ? m_tabletBar : m_phoneBar;
  (IsTablet() ? m_phoneBar : m_tabletBar)->object().Destroy();
  m_baseGUI->object().SetActive(true);

  m_buildingGUI->Init();
  m_healthGUI->StartInit();
  m_ingameGUI->Init();
  HideDamageGUI(/*playSound=*/false, /*fromGameInit=*/true);
  ShowGUI(BUILDING_GUI);
}

void GUIManager::ShowGUI(Panels panels) {
  const bool playing = panels == INGAME_GUI;
  PlacementGrid::instance().overlay().Hide();
  if (playing) m_buildingGUI->HideStartGame();
  m_buildingGUI->object().SetActive(!playing);
  m_ingameGUI->object().SetActive(playing);
  m_baseGUI->ShowUpgradesButton(!playing);
  if (playing) {
    m_ingameGUI->StopButtonBlink();
    ShowSpeedGameGUI();
  } else {
    HideSpeedGameGUI(/*allMenu=*/true);
  }
}

void GUIManager::StartGame() { m_baseGUI->StartGame(); }

void GUIManager::ResetAchievements() { m_baseGUI->ResetAchievements(); }

void GUIManager::InitDamageStats() { m_damageGUI->InitStats(); }

void GUIManager::UpdateDamageStats() { m_damageGUI->UpdateStats(); }

void GUIManager::AddDamageStreak(float damage) { m_combo->UpdateDamage(damage); }

void GUIManager::ShowSpeedGameGUI() { m_speedGameGUI->Show(); }

void GUIManager::HideSpeedGameGUI(bool allMenu) { m_speedGameGUI->Hide(allMenu); }

void GUIManager::DisableGIFButtonGUI() { m_speedGameGUI->SetGIFButtonEnabled(false); }

void GUIManager::EnableGIFButtonGUI() { m_speedGameGUI->SetGIFButtonEnabled(true); }

void GUIManager::ShowDamageGUI() {
  m_damageGUI->object().SetActive(true);
  AdvanceTutorial(STAGE_OPEN_DAMAGE, STAGE_DAMAGE_OPEN);
  CoverRoom(MenuType::DAMAGE);
}

void GUIManager::HideDamageGUI(bool playSound, bool fromGameInit) {
  m_damageGUI->object().SetActive(false);
  if (!fromGameInit && !IsAtStage(STAGE_DAMAGE_OPEN)) PlacementGrid::instance().StopIgnoreSelection();
  AdvanceTutorial(STAGE_DAMAGE_OPEN, STAGE_MONEY);
  MyInputManager::instance().ChangeMenu(IsAtStage(STAGE_MONEY) ? MenuType::TUTORIAL : MenuType::INGAME);
  if (playSound) UISounds::PlayGuiButton();
  SetButtonEffects(true);
}

bool GUIManager::DamagesGUIShown() const { return m_damageGUI->object().IsSwitchedOn(); }

void GUIManager::ShowUpgradesGUI() {
  AdvanceTutorial(STAGE_OPEN_UPGRADES, STAGE_END);
  CoverRoom(MenuType::UPGRADE);
}

void GUIManager::HideUpgradesGUI() {
  GameSave::SaveStoryObjects();
  GameSave::Save();
  const bool tutorialWaits = IsAtStage(STAGE_WELCOME) || IsAtStage(STAGE_MONEY);
  if (!tutorialWaits) PlacementGrid::instance().StopIgnoreSelection();
  MyInputManager::instance().ChangeMenu(tutorialWaits ? MenuType::TUTORIAL : MenuType::INGAME);
  UISounds::PlayGuiButton();
  SetButtonEffects(true);
}

void GUIManager::ShowSandboxOpen() { m_sandboxOpen->SetTrigger("show"); }

void GUIManager::ShowDesertOpen() { m_desertOpen->SetTrigger("show"); }

void GUIManager::CoverRoom(MenuType screen) {
  UISounds::PlayGuiButton();
  PlacementGrid::instance().IgnoreSelection();
  MyInputManager::instance().ChangeMenu(screen);
  SetButtonEffects(false);
}

void GUIManager::SetButtonEffects(bool visible) {
  m_buildingGUI->SetStartGameButtonFXVisibility(visible);
  m_ingameGUI->SetStopGameButtonFXVisibility(visible);
}

}  // namespace zorvath
