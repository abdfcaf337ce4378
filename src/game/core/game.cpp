// Game: starting and leaving a mode, and its services. The play cycle is in game_play_cycle.cpp.

#include "game/core/game.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/pool_manager.h"
#include "game/core/scenes.h"
#include "game/core/sound/sound_manager.h"
#include "game/desert/destroyer_mode_records.h"
#include "game/gamepad/my_input_manager.h"
#include "game/grid/grid_ui.h"
#include "game/grid/placement_grid.h"
#include "game/gui/gui_manager.h"
#include "game/gui/health_gui.h"
#include "game/gui/skins/helmet_manager.h"
#include "game/gui/tutorial/tutorial.h"
#include "game/ragdoll/camera/main_camera.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_damage_checker.h"

namespace zorvath {

REGISTER_COMPONENT(Game);

void Game::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_ragdollPref, m_dungeonComplete); }

void Game::OnCreate() {
  m_state = GameState::build;
  m_timeoutLastMineExplosion = 1;
}

void Game::Start() {
  BaseScene::KeepAllRoots();
  GUIManager::instance().Init();
  GameMode::LoadGame();
  if (GameMode::IsDesertMode()) Template("desert/destroyer_mode").Instantiate();
  NewRagdoll();
  PlacementGrid::instance().overlay().ShowGrid();
  RagdollDamageChecker::ResetRecord();
}

void Game::Update() {
  Time::SetScale(m_timeSpeed);
  // The window was closed: this frame is the last, and the room is kept as leaving it would keep it.
  if (Engine::instance().IsQuitRequested() && !std::exchange(m_savedForQuit, true)) SaveRoomAndProgress();
}

void Game::PhysicsStep() { m_timeoutLastMineExplosion += Time::STEP; }

// The engine takes the speed at once, so the very next frame runs at it: a wait that begins with a change of speed
// counts every one of its frames at the new speed.
void Game::SetSpeed(float speed) {
  m_timeSpeed = speed;
  Time::SetScale(speed);
  SoundManager::SetGameSpeed(speed);
}

void Game::ZeroG() {
  if (m_ragdollScript) m_ragdollScript->ZeroG();
}

void Game::ReduceZeroG() {
  if (m_ragdollScript) m_ragdollScript->ReduceZeroG();
}

void Game::CreateSomeWeapons() {
  constexpr float UP = 90;
  const StoredWeapon weapons[] = {
      {.type = MINIGUN, .pos = {0, -4.5f}, .angle = UP, .placement = PLACEMENT_FLOOR},
      {.type = MINIGUN, .pos = {-1, -4.5f}, .angle = UP, .placement = PLACEMENT_FLOOR},
      {.type = CROSSBOW, .pos = {1, -4.5f}, .angle = UP, .placement = PLACEMENT_FLOOR},
      {.type = CROSSBOW, .pos = {-2, -4.5f}, .angle = UP, .placement = PLACEMENT_FLOOR},
      {.type = BLOCK, .pos = {-8, 3.6f}, .placement = PLACEMENT_CENTER},
  };
  for (const StoredWeapon& weapon : weapons) PlacementGrid::instance().RestoreObject(weapon);
}

void Game::SaveRoomAndProgress() {
  // From the start of a play until the wipe has put them back, the weapons are not where the player left them.
  if (m_state == GameState::build && !(m_inStop && m_ragdollScript)) GameSave::AutosaveRoom();
  Tutorial::PassMoneyStep();
  GameMode::UpdateDamageRecord(GUIManager::instance().GetHealthGUI().GetMaxDamage());
  GameSave::Save();
}

void Game::LeaveRoom() {
  m_leaving = true;
  if (GameMode::IsDesertMode()) DestroyerModeRecords::instance().Reset();
  SetSpeed(1);
  Time::SetScale(1);
  SoundManager::UnderwaterEffect(false);
  Input::instance().SetMultiTouch(false);
  HelmetManager::instance().GoToMenu();

  SaveRoomAndProgress();

  PlacementGrid::instance().DoCLearAllSilent();
  // Before the room goes, since pooled objects may hang under what is in it.
  PoolManager::instance().ResetAllPools();
  BaseScene::instance().DestroyLaterRoots();
  MainCamera::instance().GoToDefaulMask();
  MainCamera::instance().ResetCameraPosition();
  m_state = GameState::build;
  GameMode::SetGameMode(GameMode::M_MAIN_MENU);
  MyInputManager::instance().ChangeMenu(MenuType::MAIN);
}

}  // namespace zorvath
