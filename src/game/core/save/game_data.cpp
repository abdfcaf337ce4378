/*
 * Decodes the progress file, brings older content up to date and encodes it again. `FromBytes`
 * first adjusts single values and then sets the table lengths. `Repair` is a separate step that
 * needs those lengths, as it indexes the achievements directly.
 */
#include "game/core/save/game_data.h"

#include <algorithm>
#include <array>

namespace zorvath {
namespace {

constexpr std::array STARTING_SKINS{1, 0, 2};
constexpr int TUTORIAL_HAT = 9;

// Stage 4 is shown during a play, so it cannot be resumed.
constexpr int TUTORIAL_IN_PLAY = 4;

void AddOnce(std::vector<int>& list, int value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

}  // namespace

GameData GameData::FromBytes(std::string_view bytes) {
  const nrbf::Decoder file(bytes);
  auto data = file.Root<GameData>();

  data.m_damageRecordSandbox = std::min(data.m_damageRecordSandbox, FULL_DAMAGE_RECORD_SANDBOX);
  if (data.m_showRatingAfterStops == 0) data.m_showRatingAfterStops = -1;
  if (data.m_tutorialProgress == TUTORIAL_IN_PLAY) --data.m_tutorialProgress;
  // A member's absence marks an older file, as `m_version` only counts saves. Such a file has its
  // lab record in `m_damageRecord`.
  if (!file.RootHas("m_openedWeaponsStory")) data.m_damageRecordStory = data.m_damageRecord;
  if (!file.RootHas("m_objectsDungeon")) data.m_dollarsDungeon = STARTING_DOLLARS;

  // `resize` fills missing entries with zero or false and cuts surplus ones.
  data.m_openedWeaponsStory.resize(TOTAL_WEAPONS);
  data.m_upgrades.resize(TOTAL_WEAPONS);
  data.m_fatalitiesCount.resize(TOTAL_WEAPONS);
  data.m_completedAchievements.resize(ACHIEVEMENT_SLOTS);
  // This table only grows, so a longer one keeps its extra entries.
  if (data.m_completedSteamAchievements.size() < TOTAL_STEAM_ACHIEVEMENTS) {
    data.m_completedSteamAchievements.resize(TOTAL_STEAM_ACHIEVEMENTS);
  }
  return data;
}

std::string GameData::ToBytes() const { return nrbf::Encoder::Encode(*this, RECORD_LIBRARY); }

void GameData::Repair() {
  // `AddOnce` lets `Repair` run repeatedly without duplicates.
  for (int skin : STARTING_SKINS) AddOnce(m_openSkins, skin);
  if (m_completedSteamAchievements[A_TUTORIAL_COMPLETED]) AddOnce(m_openHats, TUTORIAL_HAT);
  if (m_damageRecordStory == FULL_DAMAGE_RECORD) m_labDummyDestroyed = true;
}

}  // namespace zorvath
