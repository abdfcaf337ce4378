/*
 * Holds the chosen mode in a static, and derives from it the scene to load and the progress field
 * that takes the damage record.
 */
#include "game/core/game_mode.h"

#include "engine/scene/world.h"
#include "game/core/game.h"
#include "game/core/game_save.h"
#include "game/core/save/game_data.h"
#include "game/core/save/mode_loader.h"
#include "game/core/scenes.h"

namespace zorvath {
namespace {

// Null for the desert, the main menu and no mode, for which the callers below write nothing and
// read 0.
int* StoredDamageRecord(int mode) {
  GameData& data = GameSave::gameData();
  switch (mode) {
    case GameMode::M_LAB_STORY: return &data.m_damageRecordStory;
    case GameMode::M_SANDBOX: return &data.m_damageRecordSandbox;
    case GameMode::M_DUNGEON: return &data.m_damageRecordDungeon;
    case GameMode::M_HAND: return &data.m_damageRecordHand;
    case GameMode::M_MASTER: return &data.m_damageRecordMaster;
    default: return nullptr;
  }
}

}  // namespace

void GameMode::SetGameMode(int mode) {
  // Set before the load is requested, so that whatever the new scene creates already sees the new
  // mode.
  m_mode = mode;
  World::instance().LoadScene(mode == M_MAIN_MENU ? scenes::MAIN_MENU : scenes::BUILDING);
}

void GameMode::LoadGame() {
  GameSave::Load();
  Game::SetState(GameState::build);
  LoadMode(m_mode);
}

void GameMode::UpdateDamageRecord(int damage) {
  if (int* record = StoredDamageRecord(m_mode)) *record = damage;
}

int GameMode::GetDamageRecord() {
  const int* record = StoredDamageRecord(m_mode);
  return record ? *record : 0;
}

}  // namespace zorvath
