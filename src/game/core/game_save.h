#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "game/core/save/save_constants.h"
#include "game/grid/weapon_type.h"

namespace zorvath {

struct GameData;

// The player's progress and rooms, in memory and in the data folder.
// A change stays in memory until Save, and entering a mode discards it, unless an operation says that it saves.
// Whatever returns a bool for a write has logged a failure and kept the old file.
class GameSave {
 public:
  using Path = std::filesystem::path;

  // True while a room is rebuilt from a file: the grid and the weapons keep quiet and select nothing.
  static inline bool IN_LOAD_GAME = false;

  // -- The progress file

  // The whole record (save/game_data.h), for what has no operation below.
  static GameData& gameData();
  static Path GetProgressFileName();
  // Forgets everything, as at the start of the program.
  static void Reset();
  // Without a file it writes a fresh one. A damaged file is first kept under another name.
  static void Load();
  static bool Save(bool saveObjects = false);
  // How many saves of the progress or of a mode's room have not reached the disk since the program started. The
  // player is told of each (SaveNotice); a named room's save is the save screen's to report.
  static int FailedSaves() { return m_failedSaves; }
  // Whether a progress file was found: a returning player may skip the intro.
  static bool CanSkipCartoon();

  // These save, and delete the mode's room.
  static void ResetStoryProgress();
  static void ResetDungeonProgress();
  static void ResetHandProgress();

  // -- Tutorials and notices

  static int GetTutorialProgress();
  static void SetTutorialProgress2(int stage);
  static void ResetTutorialProgress();
  static int GetArmoryTutorialProgress();
  static void SetArmoryTutorialProgress(int stage);
  static bool dungeonTutorialReseted();
  static void SetDungeonTutorialReseted(bool done);
  static bool additionalUpgradesNotification();
  static void SetAdditionalUpgradesNotification(bool shown);
  static bool gifShown();
  static void SetGifShown();
  static bool GetViralShown();
  static void SetViralShown();

  // -- Modes

  static bool labDummyDestroyed();
  static void SetLabDummyDestroyed(bool destroyed);
  static bool dungeonDummyDestroyed();
  static void SetDungeonDummyDestroyed(bool destroyed);
  static bool IsRagdollDestoryedInLab();
  static bool IsRagdollDestoryedInMedieval();
  static bool IsSandboxAvaible();
  // A lab record beyond the full one opens the desert here.
  static bool IsDesertModeAvailable();
  // These two save, the first time.
  static void OpenSandbox();
  static void OpenDesertMode();
  static bool IsDesertFirstStart();
  static void SetDesertFirstStart(bool first);

  // -- Records. GameMode::UpdateDamageRecord stores the current mode's.

  static int GetDamageRecord();
  static int GetDamageRecordSandbox();
  static int GetDungeonDamageRecord();
  static int GetDamageRecordHand();
  // The desert's; saves.
  static void SetRecords(float top, float left, float right, int clockwise, int counterclockwise, float distTraveled,
                         float maxSpeed, float flightTime);

  // -- Weapons. An id outside the table reads as 0 and is not written.

  static void OpenStoryWeapon(int weaponId);
  static void ClearStoryWeapons();
  static int GetUpgrade(int weaponId);
  static void SetUpgrades(const std::array<int, TOTAL_WEAPONS>& levels);
  static int GetFatalityCounter(int weaponId);
  static void IncFatalityCounter(int weaponId);
  static const std::vector<int>& GetOpenedHandModeWeapons();
  static void OpenHandModeWeapon(int handWeaponId);
  static bool handModeFormationsOpened();
  static void SetHandModeFormationsOpened(bool opened);
  static bool handModeWaterLevelOpened();
  static void SetHandModeWaterLevelOpened(bool opened);

  // -- Skins and helmets. The indexes come from a file, so check them before use. The setters save.

  static int GetCurrentSkin();
  static void SetCurrentSkin(int skin);
  static int GetCurrentHat();
  static void SetCurrentHat(int hat);
  static std::vector<int> GetOpenSkins();
  static void SetOpenSkins(std::vector<int> skins);
  static std::vector<int> GetOpenHats();
  static void SetOpenHats(std::vector<int> hats);

  // -- Achievements, by their slot in the progress file

  static bool IsAchievementCompleted(int slot);
  static void CompleteAchievement(int slot);
  static int GetCompletedAchievementNum(AchievementSlots slots);
  static int GetCompletedLabAchievementNum() { return GetCompletedAchievementNum(LAB_SLOTS); }
  static int GetCompletedDungeonAchievementNum() { return GetCompletedAchievementNum(DUNGEON_SLOTS); }
  static int GetCompletedHandAchievementNum() { return GetCompletedAchievementNum(HAND_SLOTS); }
  // The first slot from `startSlot` on that is still open, or `none`.
  static int GetNextAchievementId(int startSlot, int none);

  static bool IsSteamAchievementOpened(int id);
  // Does nothing: this build opens no platform achievements.
  static void OpenSteamAchievement(int id);

  // -- Rooms. An unreadable room gives the same answers as a missing one, unless said otherwise.

  // The room that a mode keeps by itself; empty when `mode` is not one that is played.
  static Path GetAutosaveFileName(int mode);
  // Writes the grid's weapons there, for the current mode.
  static bool AutosaveRoom();
  // The same, but only in the lab and the dungeon.
  static void SaveStoryObjects();
  // Whether the name can be that of a file in the data folder.
  static bool IsValidRoomName(std::string_view name);
  // Where a room of this name goes in the current mode, and its picture. Empty for a name that is not valid.
  static Path GetRoomFileName(std::string_view name);
  static Path GetRoomPictureFileName(std::string_view name);
  // Writes the grid's weapons under the player's name for them. False also for a name that is not valid.
  static bool SaveRoom(std::string_view roomName);
  // Sells what is on the grid and buys the file's weapons, as far as the money goes. False leaves the grid as it was.
  static bool LoadRoom(const Path& roomFile);
  static void DeleteRoom(const Path& roomFile, const Path& pictureFile = {});

  // The player's own and the shared rooms that the current mode can load.
  static std::vector<Path> GetRoomsList();
  static std::vector<Path> GetWorkshopRoomsList();
  // Both members of a pair count. 0 for a missing room, -1 for an unreadable one.
  static int GetRoomCost(const Path& roomFile);
  static std::array<bool, TOTAL_WEAPONS> GetUsedWeapons(const Path& roomFile);
  // As stored: of any length.
  static std::vector<int> GetUsedUpgrades(const Path& roomFile);

  static void ShareRoom(std::string_view name, const Path& roomFile, std::string_view description);
  static bool SaveSubscribedRoom(std::string_view roomJson);

 private:
  // The flags in use. The record's own copy follows them at a save, except in the modes without progress.
  static inline std::vector<bool> m_completedAchievements = std::vector<bool>(ACHIEVEMENT_SLOTS);
  static inline bool m_canSkipCartoon = false;
  static inline int m_failedSaves = 0;

  // Counts a failure of a save of the player's.
  static bool Counted(bool written);

  static void ResetMode(int mode, AchievementSlots slots);
};

}  // namespace zorvath
