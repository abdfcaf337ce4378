#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/save/room_data.h"
#include "game/core/save/save_constants.h"
#include "game/grid/weapon_type.h"
#include "nrbf/codec.h"

namespace zorvath {

// All of the player's progress, as the progress file holds it. This is a file format: the members keep their names and
// their order, and those that the game no longer uses are still read and written.
struct GameData {
  // The rooms of versions that had no autosave files.
  std::vector<ObjectType> m_objects;
  std::vector<ObjectType> m_objectsSandbox;
  std::vector<ObjectType> m_objectsDestroer;
  std::vector<ObjectType> m_objectsDungeon;

  std::vector<int> m_upgrades = std::vector<int>(TOTAL_WEAPONS);
  std::vector<bool> m_completedAchievements = std::vector<bool>(ACHIEVEMENT_SLOTS);
  std::vector<bool> m_completedSteamAchievements = std::vector<bool>(TOTAL_STEAM_ACHIEVEMENTS);

  // Only the crystals ("euros") are read back: dollars are rebuilt from records and achievements.
  int m_euros = 0;
  int m_dollars = STARTING_DOLLARS;
  int m_eurosDungeon = 0;
  int m_dollarsDungeon = STARTING_DOLLARS;
  int m_dollarsHand = STARTING_DOLLARS;
  int m_dollarsMaster = STARTING_DOLLARS;

  int m_damageRecord = 0;  // the lab record of older versions
  bool m_cartoonShown = false;
  int m_tutorialProgress = 0;        // shared by the lab and the dungeon
  int m_armoryTutorialProgress = 0;  // the hand mode's
  int m_version = 0;                 // counts the saves
  bool m_labDummyDestroyed = false;
  bool m_dungenDummyDestroyed = false;
  bool m_sandboxOpened = false;
  bool m_sandboxAvaible = false;
  bool m_desertAvaible = false;
  bool m_desertFirstStart = true;
  int m_currentSkin = 0;
  int m_currentHat = 0;

  // The desert's flight records.
  float m_topRecord = 0;
  float m_leftRecord = 0;
  float m_rightRecord = 0;
  int m_clockwiseRecord = 0;
  int m_counterClockwiseRecord = 0;
  float m_distanceTraveledRecord = 0;
  float m_maxSpeedRecord = 0;
  float m_flightTimeRecord = 0;

  bool m_mobileFullVersionBought = false;
  int m_showRatingAfterStops = -1;  // 1 opens the rating prompt with the next dummy
  int m_appRatingShown = 0;         // 3 once the player went to rate
  bool m_testBool123 = false;
  bool m_viralShown = false;
  bool m_handModeFormationsOpened = false;
  bool m_handModeWaterOpened = false;
  std::vector<bool> m_openedWeaponsStory = std::vector<bool>(TOTAL_WEAPONS);
  std::vector<int> m_fatalitiesCount = std::vector<int>(TOTAL_WEAPONS);
  std::vector<int> m_openedWeaponsHand;

  int m_damageRecordStory = 0;
  int m_damageRecordSandbox = 0;
  int m_damageRecordDungeon = 0;
  int m_damageRecordHand = 0;
  int m_damageRecordMaster = 0;

  bool m_dungeonTutorialReseted = false;
  bool m_additionalUpgradesNotification = false;
  bool m_gifMenuShown = false;
  bool m_box1Destroyed = false;
  bool m_box2Destroyed = false;
  bool m_box3Destroyed = false;
  bool m_box4Destroyed = false;
  std::vector<int> m_openSkins;
  std::vector<int> m_openHats;

  // Reads a file of this or any older version and migrates it: every table comes back at its full length.
  // Throws nrbf::FormatError.
  static GameData FromBytes(std::string_view bytes);
  std::string ToBytes() const;

  // Grants what the progress has earned but an older version did not record.
  void Repair();

  static constexpr std::string_view CLASS_NAME = "GameData";
  static void Members(auto& self, auto&& visit) {
    visit("m_objects", self.m_objects);
    visit("m_objectsSandbox", self.m_objectsSandbox);
    visit("m_objectsDestroer", self.m_objectsDestroer);
    visit("m_objectsDungeon", self.m_objectsDungeon);
    visit("m_upgrades", self.m_upgrades);
    visit("m_completedAchievements", self.m_completedAchievements, nrbf::ARRAY);
    visit("m_completedSteamAchievements", self.m_completedSteamAchievements, nrbf::ARRAY);
    visit("m_euros", self.m_euros);
    visit("m_dollars", self.m_dollars);
    visit("m_eurosDungeon", self.m_eurosDungeon);
    visit("m_dollarsDungeon", self.m_dollarsDungeon);
    visit("m_dollarsHand", self.m_dollarsHand);
    visit("m_dollarsMaster", self.m_dollarsMaster);
    visit("m_damageRecord", self.m_damageRecord);
    visit("m_cartoonShown", self.m_cartoonShown);
    visit("m_tutorialProgress", self.m_tutorialProgress);
    visit("m_armoryTutorialProgress", self.m_armoryTutorialProgress);
    visit("m_version", self.m_version);
    visit("m_labDummyDestroyed", self.m_labDummyDestroyed);
    visit("m_dungenDummyDestroyed", self.m_dungenDummyDestroyed);
    visit("m_sandboxOpened", self.m_sandboxOpened);
    visit("m_sandboxAvaible", self.m_sandboxAvaible);
    visit("m_desertAvaible", self.m_desertAvaible);
    visit("m_desertFirstStart", self.m_desertFirstStart);
    visit("m_currentSkin", self.m_currentSkin);
    visit("m_currentHat", self.m_currentHat);
    visit("m_topRecord", self.m_topRecord);
    visit("m_leftRecord", self.m_leftRecord);
    visit("m_rightRecord", self.m_rightRecord);
    visit("m_clockwiseRecord", self.m_clockwiseRecord);
    visit("m_counterClockwiseRecord", self.m_counterClockwiseRecord);
    visit("m_distanceTraveledRecord", self.m_distanceTraveledRecord);
    visit("m_maxSpeedRecord", self.m_maxSpeedRecord);
    visit("m_flightTimeRecord", self.m_flightTimeRecord);
    visit("m_mobileFullVersionBought", self.m_mobileFullVersionBought);
    visit("m_showRatingAfterStops", self.m_showRatingAfterStops);
    visit("m_appRatingShown", self.m_appRatingShown);
    visit("m_testBool123", self.m_testBool123);
    visit("m_viralShown", self.m_viralShown);
    visit("m_handModeFormationsOpened", self.m_handModeFormationsOpened);
    visit("m_handModeWaterOpened", self.m_handModeWaterOpened);
    visit("m_openedWeaponsStory", self.m_openedWeaponsStory, nrbf::ARRAY);
    visit("m_fatalitiesCount", self.m_fatalitiesCount, nrbf::ARRAY);
    visit("m_openedWeaponsHand", self.m_openedWeaponsHand);
    visit("m_damageRecordStory", self.m_damageRecordStory);
    visit("m_damageRecordSandbox", self.m_damageRecordSandbox);
    visit("m_damageRecordDungeon", self.m_damageRecordDungeon);
    visit("m_damageRecordHand", self.m_damageRecordHand);
    visit("m_damageRecordMaster", self.m_damageRecordMaster);
    visit("m_dungeonTutorialReseted", self.m_dungeonTutorialReseted);
    visit("m_additionalUpgradesNotification", self.m_additionalUpgradesNotification);
    visit("m_gifMenuShown", self.m_gifMenuShown);
    visit("m_box1Destroyed", self.m_box1Destroyed);
    visit("m_box2Destroyed", self.m_box2Destroyed);
    visit("m_box3Destroyed", self.m_box3Destroyed);
    visit("m_box4Destroyed", self.m_box4Destroyed);
    visit("m_openSkins", self.m_openSkins);
    visit("m_openHats", self.m_openHats);
  }
  bool operator==(const GameData&) const = default;
};

}  // namespace zorvath
