// GameSave: the flags, records and unlocks in the progress.

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "game/core/game_save.h"
#include "game/core/save/game_data.h"
#include "game/gui/gui_manager.h"

namespace zorvath {
namespace {

// Guards the lists that are indexed by weapon. With an id outside 0 to TOTAL_WEAPONS - 1, the
// getters below answer 0 and the setters do nothing.
bool IsWeaponId(int id) { return id >= 0 && id < TOTAL_WEAPONS; }
bool IsSlot(int slot) { return slot >= 0 && slot < ACHIEVEMENT_SLOTS; }

}  // namespace

int GameSave::GetTutorialProgress() { return gameData().m_tutorialProgress; }
// Changes the record in memory only. It reaches the disk with the next Save, which some setters
// below call themselves and this one does not.
void GameSave::SetTutorialProgress2(int stage) {
  gameData().m_tutorialProgress = stage;
  Log::Info("tutorial progress {}", stage);
}
void GameSave::ResetTutorialProgress() { gameData().m_tutorialProgress = 0; }

int GameSave::GetArmoryTutorialProgress() { return gameData().m_armoryTutorialProgress; }
void GameSave::SetArmoryTutorialProgress(int stage) { gameData().m_armoryTutorialProgress = stage; }

bool GameSave::dungeonTutorialReseted() { return gameData().m_dungeonTutorialReseted; }
void GameSave::SetDungeonTutorialReseted(bool done) { gameData().m_dungeonTutorialReseted = done; }

bool GameSave::additionalUpgradesNotification() { return gameData().m_additionalUpgradesNotification; }
void GameSave::SetAdditionalUpgradesNotification(bool shown) { gameData().m_additionalUpgradesNotification = shown; }

bool GameSave::gifShown() { return gameData().m_gifMenuShown; }
void GameSave::SetGifShown() { gameData().m_gifMenuShown = true; }

bool GameSave::GetViralShown() { return gameData().m_viralShown; }
void GameSave::SetViralShown() { gameData().m_viralShown = true; }

bool GameSave::labDummyDestroyed() {
  // Older versions kept no flag, but opened the sandbox only through the lab.
  return gameData().m_labDummyDestroyed || (IsSandboxAvaible() && !dungeonDummyDestroyed());
}
void GameSave::SetLabDummyDestroyed(bool destroyed) { gameData().m_labDummyDestroyed = destroyed; }

bool GameSave::dungeonDummyDestroyed() { return gameData().m_dungenDummyDestroyed; }
void GameSave::SetDungeonDummyDestroyed(bool destroyed) { gameData().m_dungenDummyDestroyed = destroyed; }

// Reaching the full record exactly is enough here, unlike in IsDesertModeAvailable, which asks for
// more than the full record.
bool GameSave::IsRagdollDestoryedInLab() { return GetDamageRecord() >= FULL_DAMAGE_RECORD; }
bool GameSave::IsRagdollDestoryedInMedieval() { return GetDungeonDamageRecord() >= FULL_DAMAGE_RECORD; }

bool GameSave::IsSandboxAvaible() { return gameData().m_sandboxAvaible; }

bool GameSave::IsDesertModeAvailable() {
  // This question can change the progress: a record above the full one opens the desert on the
  // spot, with its notice and a Save. Later calls find the flag set and only read it.
  if (GetDamageRecord() > FULL_DAMAGE_RECORD) OpenDesertMode();
  return gameData().m_desertAvaible;
}

void GameSave::OpenSandbox() {
  // Leaving early keeps the notice from being shown again and spares a write.
  if (IsSandboxAvaible()) return;
  // The mode can also be opened while there is no GUI; then only the notice is missing.
  if (GUIManager* gui = GUIManager::TryInstance()) gui->ShowSandboxOpen();
  gameData().m_sandboxAvaible = true;
  Save();
}

void GameSave::OpenDesertMode() {
  if (gameData().m_desertAvaible) return;
  if (GUIManager* gui = GUIManager::TryInstance()) gui->ShowDesertOpen();
  gameData().m_desertAvaible = true;
  // Set before Save, so that the open desert and its first start land in the same write.
  SetDesertFirstStart(true);
  Save();
}

bool GameSave::IsDesertFirstStart() { return gameData().m_desertFirstStart; }
void GameSave::SetDesertFirstStart(bool first) { gameData().m_desertFirstStart = first; }

int GameSave::GetDamageRecord() { return gameData().m_damageRecordStory; }
int GameSave::GetDamageRecordSandbox() { return gameData().m_damageRecordSandbox; }
int GameSave::GetDungeonDamageRecord() { return gameData().m_damageRecordDungeon; }
int GameSave::GetDamageRecordHand() { return gameData().m_damageRecordHand; }

void GameSave::SetRecords(float top, float left, float right, int clockwise, int counterclockwise, float distTraveled,
                          float maxSpeed, float flightTime) {
  // The values replace the stored ones without a comparison, so the caller has to pass the best of
  // each. All eight go to disk in one write.
  GameData& data = gameData();
  data.m_topRecord = top;
  data.m_leftRecord = left;
  data.m_rightRecord = right;
  data.m_clockwiseRecord = clockwise;
  data.m_counterClockwiseRecord = counterclockwise;
  data.m_distanceTraveledRecord = distTraveled;
  data.m_maxSpeedRecord = maxSpeed;
  data.m_flightTimeRecord = flightTime;
  Save();
}

void GameSave::OpenStoryWeapon(int weaponId) {
  // The id is checked but the length of the list is not, so the list must hold TOTAL_WEAPONS
  // entries.
  if (IsWeaponId(weaponId)) gameData().m_openedWeaponsStory[weaponId] = true;
}
// Gives the list exactly TOTAL_WEAPONS entries, whatever its length was before, which is the
// length OpenStoryWeapon relies on.
void GameSave::ClearStoryWeapons() { gameData().m_openedWeaponsStory.assign(TOTAL_WEAPONS, false); }

int GameSave::GetUpgrade(int weaponId) { return IsWeaponId(weaponId) ? gameData().m_upgrades[weaponId] : 0; }
void GameSave::SetUpgrades(const std::array<int, TOTAL_WEAPONS>& levels) {
  gameData().m_upgrades.assign(levels.begin(), levels.end());
}

int GameSave::GetFatalityCounter(int weaponId) {
  return IsWeaponId(weaponId) ? gameData().m_fatalitiesCount[weaponId] : 0;
}
void GameSave::IncFatalityCounter(int weaponId) {
  // The counter stops at the largest int, since one more step would overflow.
  if (IsWeaponId(weaponId) && GetFatalityCounter(weaponId) < std::numeric_limits<int>::max()) {
    ++gameData().m_fatalitiesCount[weaponId];
  }
}

// Refers to the live list, not to a copy: opening another weapon can move its elements, and
// ResetHandProgress empties it, so do not hold iterators across either.
const std::vector<int>& GameSave::GetOpenedHandModeWeapons() { return gameData().m_openedWeaponsHand; }
void GameSave::OpenHandModeWeapon(int handWeaponId) {
  std::vector<int>& opened = gameData().m_openedWeaponsHand;
  // Keeps each id once, in the order of opening, so opening a weapon again changes nothing.
  if (std::ranges::find(opened, handWeaponId) == opened.end()) opened.push_back(handWeaponId);
}

bool GameSave::handModeFormationsOpened() { return gameData().m_handModeFormationsOpened; }
void GameSave::SetHandModeFormationsOpened(bool opened) { gameData().m_handModeFormationsOpened = opened; }

bool GameSave::handModeWaterLevelOpened() { return gameData().m_handModeWaterOpened; }
void GameSave::SetHandModeWaterLevelOpened(bool opened) { gameData().m_handModeWaterOpened = opened; }

int GameSave::GetCurrentSkin() { return gameData().m_currentSkin; }
void GameSave::SetCurrentSkin(int skin) {
  gameData().m_currentSkin = skin;
  Save();
}

int GameSave::GetCurrentHat() { return gameData().m_currentHat; }
void GameSave::SetCurrentHat(int hat) {
  gameData().m_currentHat = hat;
  Save();
}

// Hands out a copy, so changing it leaves the progress alone until SetOpenSkins is called.
std::vector<int> GameSave::GetOpenSkins() { return gameData().m_openSkins; }
void GameSave::SetOpenSkins(std::vector<int> skins) {
  gameData().m_openSkins = std::move(skins);
  Save();
}

std::vector<int> GameSave::GetOpenHats() { return gameData().m_openHats; }
void GameSave::SetOpenHats(std::vector<int> hats) {
  gameData().m_openHats = std::move(hats);
  Save();
}

bool GameSave::IsAchievementCompleted(int slot) { return IsSlot(slot) && m_completedAchievements[slot]; }
void GameSave::CompleteAchievement(int slot) {
  // Marks the live list only. Save copies it into the record, except in the sandbox.
  if (IsSlot(slot)) m_completedAchievements[slot] = true;
}

int GameSave::GetCompletedAchievementNum(AchievementSlots slots) {
  // The group is not checked here: first and first + count must both lie within the list.
  const auto first = m_completedAchievements.begin() + slots.first;
  return static_cast<int>(std::count(first, first + slots.count, true));
}

int GameSave::GetNextAchievementId(int startSlot, int none) {
  // IsSlot also ends the loop, after the last slot of all rather than at the end of a group. With
  // slots 0 to 2 completed, a start at 0 returns 3; a start outside the slots returns `none` at
  // once.
  for (int slot = startSlot; IsSlot(slot); ++slot) {
    if (!m_completedAchievements[slot]) return slot;
  }
  return none;
}

bool GameSave::IsSteamAchievementOpened(int id) {
  // Only these three ids are looked up. For any other id the answer is false and the list is not
  // indexed.
  const bool isKept = id == A_BEGINNING || id == A_FIRST_ACHIEVEMENT || id == A_TUTORIAL_COMPLETED;
  return isKept && gameData().m_completedSteamAchievements[id];
}

// This build has no platform achievements to open.
void GameSave::OpenSteamAchievement(int /*id*/) {}

}  // namespace zorvath
