/*
 * Turns the stored progress into a playable mode. LoadMode picks one loader for the mode, and each
 * loader works in the same order: money first, then weapon levels, then the autosaved room, and
 * last the labels and bars of the panels. The helpers ask GameMode for the current mode rather
 * than taking LoadMode's argument, so GameMode must already be on that mode when LoadMode runs.
 * The loaders work on the one GameData record, and a change to it is kept on disk only by a later
 * GameSave::Save.
 */
#include "game/core/save/mode_loader.h"

#include "game/achievements/base_achievement.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/player_money.h"
#include "game/core/save/data_folder.h"
#include "game/core/save/game_data.h"
#include "game/core/save/room_rebuild.h"
#include "game/core/weapon_levels.h"
#include "game/grid/building_gui.h"
#include "game/gui/base_gui.h"
#include "game/gui/gui_manager.h"
#include "game/gui/health_gui.h"
#include "game/gui/total_achievements_progress.h"
#include "game/ragdoll/ragdoll.h"

namespace zorvath {
namespace {

constexpr int HAND_DOLLARS = 500;
constexpr int MASTER_DOLLARS = 15000;
constexpr int HIDDEN_TARGET_DOLLARS = 15000;
constexpr int ALL_CARDS = 4;

constexpr std::pair<bool GameData::*, int> BOX_DOLLARS[] = {
    {&GameData::m_box1Destroyed, 100},
    {&GameData::m_box2Destroyed, 150},
    {&GameData::m_box3Destroyed, 200},
    {&GameData::m_box4Destroyed, 250},
};

// The wallet as it would be with every weapon sold.
void RebuildWallet(int baseDollars, int fullRecord, int crystals) {
  // Both sides are cast to float because an integer division would drop the fraction: a record of
  // half of fullRecord must give 0.5, not 0. A fullRecord of zero is not allowed.
  const float share = static_cast<float>(GameMode::GetDamageRecord()) / static_cast<float>(fullRecord);
  const int earned = PlayerMoney::GetMoneyForDamage(share) + BaseAchievement::EarnedDollars(GameMode::GetGameMode());
  const int bonus = Ragdoll::m_oneShotArmed ? HIDDEN_TARGET_DOLLARS : 0;
  PlayerMoney::LoadMoney(baseDollars + earned + bonus, crystals);
}

// `legacyRoom` is the room that an older version kept in the progress file. The first autosave supersedes it.
void LoadAutosave(std::vector<ObjectType>* legacyRoom = nullptr) {
  const GameSave::Path file = GameSave::GetAutosaveFileName(GameMode::GetGameMode());
  // LoadRoom rebuilds the room itself when it can read the file, so success leaves nothing more to
  // build here.
  if (GameSave::LoadRoom(file)) {
    // The list lives inside gameData(), so emptying it here means that the next Save writes it out
    // empty.
    if (legacyRoom) legacyRoom->clear();
    return;
  }
  // A file that is there but cannot be read is handled before a later autosave writes to the same
  // path.
  if (FileExists(file)) KeepAside(file);
  if (legacyRoom) RebuildRoom(*legacyRoom, GameSave::GetProgressFileName().string());
}

void ShowRecord(int damage) { GUIManager::instance().GetHealthGUI().SetRecordDamage(damage, false, true); }

void ShowProgress(int achievementCards) {
  GUIManager::instance().GetBaseGUI().SetVisibleAchievements(achievementCards);
  GUIManager::instance().GetAchievementProgress().UpdateProgress(false);
  ShowRecord(GameMode::GetDamageRecord());
}

// The tutorial brings the achievement cards in a few at a time.
int CardsAtTutorialStage(int stage) {
  // Stages up to 2 show one card, 3 to 6 show two, and 7 onwards show them all.
  if (stage > 6) return ALL_CARDS;
  return stage > 2 ? 2 : 1;
}

void OpenEverything() {
  WeaponLevels::SetWeaponLevelsToMax();
  GUIManager::instance().GetBuildingGUI().OpenAllWeapons();
}

// The lab and the dungeon.
void LoadStory(int crystals, std::vector<ObjectType>& legacyRoom) {
  RebuildWallet(STARTING_DOLLARS, FULL_DAMAGE_RECORD, crystals);
  WeaponLevels::SetWeaponLevels(GameSave::gameData().m_upgrades);
  LoadAutosave(&legacyRoom);
  ShowProgress(CardsAtTutorialStage(GameSave::GetTutorialProgress()));
}

// The sandbox and the desert. The dollars stay as they are, since nothing costs any.
void LoadFreeMode(std::vector<ObjectType>& legacyRoom, int shownRecord) {
  PlayerMoney::ZeroEuros();
  OpenEverything();
  LoadAutosave(&legacyRoom);
  const GUIManager& gui = GUIManager::instance();
  gui.GetBaseGUI().SetVisibleAchievements(0);
  ShowRecord(shownRecord);
  gui.GetHealthGUI().HideWeaponsBar();
  gui.GetAchievementProgress().Hide();
}

void LoadSandbox(GameData& data) {
  LoadFreeMode(data.m_objectsSandbox, data.m_damageRecordSandbox);
  GUIManager::instance().GetBaseGUI().ShowSendboxLabel();
}

void LoadDesert(GameData& data) {
  // The desert shows the full record as a fixed figure, while the sandbox shows its stored one.
  LoadFreeMode(data.m_objectsDestroer, FULL_DAMAGE_RECORD);
  GUIManager::instance().GetBaseGUI().ShowDesertLabel();
}

void LoadHand(const GameData& data) {
  int dollars = HAND_DOLLARS;
  // With boxes 1 and 3 destroyed the base is 500 + 100 + 200 = 800 dollars.
  for (const auto& [isBroken, reward] : BOX_DOLLARS) dollars += data.*isBroken ? reward : 0;
  RebuildWallet(dollars, FULL_DAMAGE_RECORD_HAND, 0);
  OpenEverything();
  LoadAutosave();
  ShowProgress(ALL_CARDS);
}

void LoadMaster() {
  RebuildWallet(MASTER_DOLLARS, FULL_DAMAGE_RECORD, 0);
  OpenEverything();
  LoadAutosave();
  GUIManager::instance().GetHealthGUI().HideWeaponsBar();
  ShowProgress(ALL_CARDS);
  GUIManager::instance().GetBaseGUI().ShowMasterLabel();
}

}  // namespace

void LoadMode(int mode) {
  GameData& data = GameSave::gameData();
  switch (mode) {
    case GameMode::M_LAB_STORY: return LoadStory(data.m_euros, data.m_objects);
    case GameMode::M_SANDBOX: return LoadSandbox(data);
    case GameMode::M_DESERT: return LoadDesert(data);
    // The same path as the lab, with the dungeon's own crystals and old room list.
    case GameMode::M_DUNGEON: return LoadStory(data.m_eurosDungeon, data.m_objectsDungeon);
    case GameMode::M_HAND: return LoadHand(data);
    case GameMode::M_MASTER: return LoadMaster();
    default: Fail("{} is not a mode that is played", mode);
  }
}

}  // namespace zorvath
