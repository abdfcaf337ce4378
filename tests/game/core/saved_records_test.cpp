/*
 * Checks how GameData and RoomData are read from bytes and written back, using sample files for
 * current, old, damaged and shortened input. Reading has two permitted outcomes, a usable record
 * or nrbf::FormatError, and a record that was written once must read back the same. The tests need
 * no running game; they work on bytes and values alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/core/save/game_data.h"
#include "samples/samples.h"

namespace zorvath {
namespace {

GameData Progress(const char* sample) { return GameData::FromBytes(samples::Bytes(sample)); }
RoomData Room(const char* sample) { return RoomData::FromBytes(samples::Bytes(sample)); }

// Reads a sample, or what is left of it, as the record that its name promises, and writes it again.
std::string Rewrite(std::string_view sample, std::string_view bytes) {
  return sample.ends_with(".gd") ? GameData::FromBytes(bytes).ToBytes() : RoomData::FromBytes(bytes).ToBytes();
}

TEST(SavedRecords, AFreshProgressFileHoldsTheDefaults) {
  GameData fresh;
  fresh.m_version = 1;
  // A newly made GameData is not yet what the file holds: Repair brings it to the state, such as
  // the open skins, that reading gives.
  fresh.Repair();
  EXPECT_EQ(Progress("progress-fresh.gd"), fresh);
  EXPECT_EQ(fresh.m_openSkins, (std::vector{1, 0, 2}));
}

TEST(SavedRecords, StaleBytesAfterTheEndAreIgnored) {
  GameData data = Progress("progress-trailing-bytes.gd");
  EXPECT_EQ(data.m_version, 212);
  EXPECT_EQ(data.m_euros, 3);
  EXPECT_EQ(data.m_damageRecordStory, 16100);
  EXPECT_EQ(data.m_damageRecordSandbox, 50000);
  EXPECT_EQ(data.m_topRecord, 123.5f);
  EXPECT_EQ(std::ranges::count(data.m_completedAchievements, true), 3);
  for (int slot : {0, 118, 304}) EXPECT_TRUE(data.m_completedAchievements[slot]);
  EXPECT_EQ(data.m_upgrades[MINE], 2);
  EXPECT_EQ(data.m_upgrades[GUN], 1);
  EXPECT_EQ(data.m_fatalitiesCount[GUN], 4);

  data.m_completedSteamAchievements[A_TUTORIAL_COMPLETED] = true;
  // Setting a field directly does not update what depends on it, so Repair is called by hand here.
  data.Repair();
  EXPECT_TRUE(data.m_labDummyDestroyed);
  EXPECT_EQ(data.m_openHats, std::vector{9});
}

TEST(SavedRecords, AnOldProgressFileIsMigrated) {
  const GameData data = Progress("progress-old-version.gd");
  EXPECT_EQ(data.m_damageRecordStory, 8050);
  EXPECT_EQ(data.m_tutorialProgress, 3);
  EXPECT_EQ(data.m_showRatingAfterStops, -1);
  EXPECT_EQ(data.m_dollarsDungeon, 75);
  // Tables must come out at full length whatever the file's age, because code indexes them
  // directly by weapon or achievement, as in m_upgrades[MINE].
  EXPECT_EQ(data.m_upgrades.size(), 77u);
  EXPECT_EQ(data.m_openedWeaponsStory.size(), 77u);
  EXPECT_EQ(data.m_fatalitiesCount.size(), 77u);
  EXPECT_EQ(data.m_completedAchievements.size(), 305u);
  EXPECT_EQ(data.m_completedSteamAchievements.size(), 71u);
  ASSERT_EQ(data.m_objects.size(), 1u);
  EXPECT_EQ(data.m_objects[0].type, GUN);
}

TEST(SavedRecords, ARoomReadsAndTravelsAsJson) {
  const RoomData room = Room("three-weapons.room");
  EXPECT_EQ(room.m_roomName, "Комната ひとつ");
  ASSERT_EQ(room.m_objects.size(), 3u);
  EXPECT_EQ(room.m_objects[0].type, GUN);
  EXPECT_EQ(room.m_objects[0].placementType, PLACEMENT_L_WALL);
  EXPECT_EQ(room.m_objects[1].type, CROSSBOW);
  EXPECT_EQ(room.m_objects[1].scale.x, -1);
  EXPECT_EQ(room.m_objects[2].type, AXE);
  EXPECT_LT(room.m_objects[2].rotationSpeed, 0);

  EXPECT_EQ(RoomData::FromJson(room.ToJson()), room);
  // Wrong shapes, wrong types and numbers that don't fit. 4294967298 is 2^32 + 2, which would pass
  // as 2 if it were cut to 32 bits, so the range has to be checked before converting.
  for (const char* json : {"", "[]", R"({"m_objects": [7]})", R"({"m_roomName": 7})", R"({"m_saveVersion": 3e78})",
                           R"({"m_saveVersion": 4294967298})", R"({"m_weaponsLevels": [1, -1e20]})",
                           R"({"m_objects": [{"type": 1e10}]})"}) {
    EXPECT_THROW(RoomData::FromJson(json), std::exception) << json;
  }
}

TEST(SavedRecords, QuarterTurnsComeBackExactly) {
  // Compared exactly, not nearly: an angle that drifted a little on each save would make a rebuilt
  // room differ from the stored one.
  for (float angle : {0.f, 90.f, -90.f, 33.5f}) EXPECT_EQ(SerializableQuaternion::FromDegrees(angle).Degrees(), angle);
  // A quaternion of length zero is no rotation at all and must give 0 rather than NaN.
  EXPECT_EQ((SerializableQuaternion{0, 0, 0, 0}).Degrees(), 0);
}

TEST(SavedRecords, EverySampleSurvivesAWriteAndARead) {
  for (const char* sample : {"progress-fresh.gd", "progress-old-version.gd", "progress-trailing-bytes.gd"}) {
    EXPECT_EQ(GameData::FromBytes(Progress(sample).ToBytes()), Progress(sample)) << sample;
  }
  for (const char* sample : {"three-weapons.room", "unknown-weapons.room"}) {
    EXPECT_EQ(RoomData::FromBytes(Room(sample).ToBytes()), Room(sample)) << sample;
  }
}

// Other readers go by the declared types, which ours does not look at.
TEST(SavedRecords, ClassesAreDeclaredAsAnIndependentWriterDeclaresThem) {
  const auto expectSameLayouts = [](const auto& record, const char* sample) {
    const auto ours = nrbf::Parse(nrbf::Encoder::Encode(record, "Records")).layouts;
    const auto theirs = nrbf::Parse(samples::Bytes(sample)).layouts;
    // The order of the classes may differ, but each layout has to occur equally often on both
    // sides.
    EXPECT_TRUE(std::ranges::is_permutation(ours, theirs)) << sample;
  };
  expectSameLayouts(Progress("progress-fresh.gd"), "progress-fresh.gd");
  expectSameLayouts(Room("three-weapons.room"), "three-weapons.room");
}

TEST(SavedRecords, EveryTruncationIsACleanError) {
  for (const char* sample : samples::ALL) {
    const std::string bytes = samples::Bytes(sample);
    // This sample ends in 300 stale bytes. A cut among them still leaves a whole record, so the
    // loop stops before the record's own end.
    const size_t staleBytes = std::string_view(sample) == "progress-trailing-bytes.gd" ? 300 : 0;
    // The sizes are unsigned: with fewer bytes than that, the subtraction in the loop would wrap
    // to a huge count.
    ASSERT_GT(bytes.size(), staleBytes);
    for (size_t size = 0; size < bytes.size() - staleBytes; ++size) {
      ASSERT_THROW(Rewrite(sample, bytes.substr(0, size)), nrbf::FormatError) << sample << " cut to " << size;
    }
  }
}

TEST(SavedRecords, MutationsEndInAValueOrACleanError) {
  // The fixed seed makes a failing run repeat exactly.
  std::mt19937 random(1);
  for (const char* sample : samples::ALL) {
    const std::string whole = samples::Bytes(sample);
    for (int run = 0; run < 1000; ++run) {
      std::string bytes = whole;
      // Counting down to 0 inclusive gives one to four edits. Run 6, for example, starts at 6 % 4
      // = 2 and changes three bytes, though the same place may be hit twice.
      for (int edit = run % 4; edit >= 0; --edit) bytes[random() % bytes.size()] = static_cast<char>(random());
      std::string written;
      try {
        written = Rewrite(sample, bytes);
      } catch (const nrbf::FormatError&) {
        continue;
      }
      // Compared with the first rewrite, not with the changed bytes, since reading may drop or
      // mend things. Comparing bytes also works for NaN values, which would not equal themselves.
      ASSERT_EQ(Rewrite(sample, written), written) << sample << ", run " << run;
    }
  }
}

}  // namespace
}  // namespace zorvath
