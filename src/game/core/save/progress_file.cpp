// GameSave: reading, writing and resetting the progress.

#include <algorithm>

#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/player_money.h"
#include "game/core/save/data_folder.h"
#include "game/core/save/game_data.h"

namespace zorvath {

// The record is built on the first call and shared by reference from then on, so a change made
// through any caller is seen by all the others.
GameData& GameSave::gameData() {
  static GameData data;
  return data;
}

GameSave::Path GameSave::GetProgressFileName() { return DataFolder() / "gameSave0182.gd"; }

void GameSave::Reset() {
  // Only memory changes here. The achievements also have a live copy outside the record, which has
  // to follow or the next Save would bring the old ones back.
  gameData() = {};
  m_completedAchievements = gameData().m_completedAchievements;
  m_canSkipCartoon = false;
  m_failedSaves = 0;
}

void GameSave::Load() {
  Log::Info("GameSave.Load()");
  const Path file = GetProgressFileName();
  const std::optional<GameData> stored = ReadRecord<GameData>(file);
  if (stored) {
    gameData() = *stored;
    m_completedAchievements = stored->m_completedAchievements;
    m_canSkipCartoon = true;
  } else if (FileExists(file)) {
    KeepAside(file);
    Reset();
  }
  gameData().Repair();

  if (!stored) {
    // The purse is reset before Save, because Save copies its amounts into the record.
    PlayerMoney::ResetMoney();
    Save();
  }
}

bool GameSave::Save(bool saveObjects) {
  GameData& data = gameData();
  // In the sandbox the record keeps the achievements it already had.
  if (!GameMode::GetInSandbox()) data.m_completedAchievements = m_completedAchievements;
  // Only the lab and the dungeon have money fields of their own; in other modes both pairs stay as
  // stored.
  if (GameMode::GetGameMode() == GameMode::M_LAB_STORY) {
    data.m_euros = PlayerMoney::GetEuros();
    data.m_dollars = PlayerMoney::GetDollars();
  } else if (GameMode::IsDungeonMode()) {
    data.m_eurosDungeon = PlayerMoney::GetEuros();
    data.m_dollarsDungeon = PlayerMoney::GetDollars();
  }
  const bool roomSaved = !saveObjects || AutosaveRoom();
  // The sum is done in unsigned, since overflowing an int is undefined: 2147483647 is followed by
  // -2147483648.
  data.m_version = static_cast<int>(static_cast<unsigned>(data.m_version) + 1);
  // The write stands left of &&, so the progress is written even when the room could not be.
  return Counted(WriteFileAtomically(GetProgressFileName(), data.ToBytes())) && roomSaved;
}

bool GameSave::Counted(bool written) {
  // The room and the progress are counted apart, so one Save can add two failures.
  if (!written) ++m_failedSaves;
  return written;
}

bool GameSave::CanSkipCartoon() { return m_canSkipCartoon; }

void GameSave::ResetStoryProgress() {
  GameData& data = gameData();
  data.m_objects.clear();
  // Upgrade levels are split at GUILLOTINE: those below it belong to the lab, and the rest, from
  // GUILLOTINE on, to the dungeon.
  std::fill(data.m_upgrades.begin(), data.m_upgrades.begin() + GUILLOTINE, 0);
  data.m_damageRecordStory = data.m_euros = 0;
  // Set here as well as in the purse, because Save copies the purse into these fields only while
  // the lab is the running mode.
  data.m_dollars = STARTING_DOLLARS;
  ResetMode(GameMode::M_LAB_STORY, LAB_SLOTS);
}

void GameSave::ResetDungeonProgress() {
  GameData& data = gameData();
  data.m_objectsDungeon.clear();
  std::fill(data.m_upgrades.begin() + GUILLOTINE, data.m_upgrades.end(), 0);
  data.m_damageRecordDungeon = data.m_eurosDungeon = 0;
  data.m_dollarsDungeon = STARTING_DOLLARS;
  ResetMode(GameMode::M_DUNGEON, DUNGEON_SLOTS);
}

void GameSave::ResetHandProgress() {
  GameData& data = gameData();
  data.m_damageRecordHand = 0;
  data.m_openedWeaponsHand.clear();
  data.m_handModeFormationsOpened = data.m_handModeWaterOpened = false;
  data.m_box1Destroyed = data.m_box2Destroyed = data.m_box3Destroyed = data.m_box4Destroyed = false;
  ResetMode(GameMode::M_HAND, HAND_SLOTS);
}

void GameSave::ResetMode(int mode, AchievementSlots slots) {
  std::fill_n(m_completedAchievements.begin() + slots.first, slots.count, false);
  PlayerMoney::ResetMoney();
  // Should the write fail, the old progress comes back with the next mode, and its room must too.
  if (Save()) DeleteRoom(GetAutosaveFileName(mode));
}

}  // namespace zorvath
