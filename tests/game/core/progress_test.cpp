/*
 * Tests the progress file and what is derived from it: saving by mode, damaged files, interrupted
 * writes, resets, unlocking, weapon levels, room lists and money. GameSave works on data in
 * memory, which setters change, Save writes out and Load replaces, so most tests change that data
 * and then compare it with a fresh reading of the file. The current mode decides which fields are
 * saved, which rooms are listed and how money is paid, and must be set before those calls.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/platform_services.h"
#include "game/core/player_money.h"
#include "game/core/save/game_data.h"
#include "game/core/weapon_levels.h"
#include "samples/samples.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace zorvath {
namespace {

namespace fs = std::filesystem;

// No frame is run here, so choosing a mode loads no room.
class Progress : public EngineTest {
 protected:
  // With no file yet, loading writes a fresh one, so Stored has something to read in every test.
  Progress() { GameSave::Load(); }

  static fs::path File() { return GameSave::GetProgressFileName(); }
  // Reads the file each time and never the data in memory, so unsaved changes do not show. A
  // missing file throws.
  static GameData Stored() { return GameData::FromBytes(ReadFile(File()).value()); }
  static void Write(const fs::path& file, std::string_view bytes) { ASSERT_TRUE(WriteFileAtomically(file, bytes)); }
};

TEST_F(Progress, TheFirstStartWritesAFreshFile) {
  EXPECT_EQ(File().filename(), "gameSave0182.gd");
  EXPECT_EQ(Stored(), GameData::FromBytes(samples::Bytes("progress-fresh.gd")));
  EXPECT_FALSE(GameSave::CanSkipCartoon());

  GameSave::SetTutorialProgress2(7);
  GameSave::Load();
  EXPECT_TRUE(GameSave::CanSkipCartoon());
  EXPECT_EQ(GameSave::GetTutorialProgress(), 0) << "what was not saved is discarded";
}

TEST_F(Progress, EachModeSavesOnlyWhatIsItsOwn) {
  // Each call uses a different number of crystals, so the value found in a field tells which
  // mode's save wrote it.
  const auto saveIn = [](int mode, int crystals) {
    GameMode::SetGameMode(mode);
    PlayerMoney::LoadMoney(0, crystals);
    EXPECT_TRUE(GameSave::Save());
  };
  GameSave::CompleteAchievement(5);
  saveIn(GameMode::M_SANDBOX, 2);
  EXPECT_FALSE(Stored().m_completedAchievements[5]);
  saveIn(GameMode::M_LAB_STORY, 1);
  saveIn(GameMode::M_DUNGEON, 4);
  saveIn(GameMode::M_HAND, 5);

  EXPECT_TRUE(Stored().m_completedAchievements[5]);
  EXPECT_EQ(Stored().m_euros, 1);
  EXPECT_EQ(Stored().m_eurosDungeon, 4);
  // The fresh file has version 1 and four saves follow, so the sandbox's save counts although it
  // did not store the achievement.
  EXPECT_EQ(Stored().m_version, 5);
}

TEST_F(Progress, EveryDamagedFileIsKeptAndTheGameStartsFresh) {
  const std::string damaged[] = {"not a record", samples::Bytes("three-weapons.room")};
  for (const std::string& bytes : damaged) {
    Write(File(), bytes);
    GameSave::Load();
    EXPECT_EQ(Stored().m_version, 1);
  }
  // The copies are numbered, so the second damaged file does not overwrite the first.
  EXPECT_EQ(ReadFile(File().string() + ".damaged1"), damaged[0]);
  EXPECT_EQ(ReadFile(File().string() + ".damaged2"), damaged[1]);
}

// Twenty million achievement flags: a progress file that the game never writes, refused before it is read.
TEST_F(Progress, AHugeFileIsKeptAsideUnread) {
  const auto number = [](int32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof(value)); };
  // The length goes into a single byte, which is enough for the names used here, of 8 and 23
  // characters.
  const auto text = [](std::string_view text) { return static_cast<char>(text.size()) + std::string(text); };
  constexpr int32_t FLAGS = 20'000'000;
  const std::string header = '\0' + number(1) + number(-1) + number(1) + number(0);
  const std::string root =
      '\x03' + number(1) + text("GameData") + number(1) + text("m_completedAchievements") + number(2);
  Write(File(), header + root + '\x0f' + number(3) + number(FLAGS) + '\x01' + std::string(FLAGS, '\x01') + '\x0b');

  // The flags alone take twenty million bytes, so a peak below ten megabytes shows that they were
  // not read into memory.
  EXPECT_LT(PeakMegabytesOf([] { GameSave::Load(); }), 10);
  EXPECT_EQ(Stored().m_version, 1);
  EXPECT_GT(fs::file_size(File().string() + ".damaged1"), std::uintmax_t{FLAGS});
}

TEST_F(Progress, AFailedWriteSaysSoAndKeepsTheOldFile) {
  // A folder with something in it stands where the save puts its temporary file, so that file
  // cannot be created and the save must fail before it touches the real one.
  fs::create_directories(File().string() + ".tmp/in_the_way");
  GameSave::SetTutorialProgress2(7);
  EXPECT_FALSE(GameSave::Save());
  EXPECT_EQ(Stored().m_tutorialProgress, 0);
}

TEST_F(Progress, AProcessKilledWhileSavingLeavesAWholeFile) {
  for (int run = 0; run < 25; ++run) {
    const int before = Stored().m_version;
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // The child loads once and then saves without end. It never leaves this loop, so it cannot go
    // on to run the rest of the test as a second process.
    if (saver == 0) {
      for (GameSave::Load();;) GameSave::Save();
    }
    // Reading all the while, which would also catch a file that is half written.
    EXPECT_NO_THROW(while (Stored().m_version == before){});
    // The delay grows from 0 to 24 * 131 = 3144 microseconds, so the kill falls at a different
    // point of a save in each round.
    usleep(static_cast<useconds_t>(run * 131));
    kill(saver, SIGKILL);
    // Only after this is the child certain to be gone, so nothing writes the file any more during
    // the check and the next round's first reading.
    waitpid(saver, nullptr, 0);
    ASSERT_GT(Stored().m_version, before);
  }
}

TEST_F(Progress, AResetClearsOneModeAndItsRoom) {
  Write(File(), samples::Bytes("progress-trailing-bytes.gd"));
  GameSave::Load();
  GameSave::gameData().m_upgrades[WHEEL] = 1;
  GameSave::CompleteAchievement(HAND_SLOTS.first);
  // One autosave for each of the three modes, so every reset can be seen to delete its own.
  for (int mode : {1, 4, 5}) Write(GameSave::GetAutosaveFileName(mode), "");

  GameSave::ResetStoryProgress();
  EXPECT_EQ(Stored().m_damageRecordStory + Stored().m_euros + Stored().m_upgrades[MINE], 0);
  EXPECT_EQ(GameSave::GetCompletedLabAchievementNum(), 0);
  EXPECT_EQ(GameSave::GetCompletedDungeonAchievementNum(), 1);
  // This upgrade outlives the lab's reset and goes with the dungeon's below, while the one for
  // MINE is cleared here. The count of fatalities is not touched.
  EXPECT_EQ(Stored().m_upgrades[WHEEL], 1);
  EXPECT_EQ(Stored().m_fatalitiesCount[GUN], 4);
  EXPECT_FALSE(fs::exists(m_data.Path() / "lab_save.svroom"));
  EXPECT_TRUE(fs::exists(m_data.Path() / "dungeon_save.usvroom"));

  GameSave::ResetDungeonProgress();
  EXPECT_EQ(Stored().m_upgrades[WHEEL], 0);
  EXPECT_EQ(GameSave::GetCompletedHandAchievementNum(), 1);
  GameSave::ResetHandProgress();
  EXPECT_EQ(std::ranges::count(Stored().m_completedAchievements, true), 1) << "the last slot belongs to no mode";
  EXPECT_FALSE(fs::exists(m_data.Path() / "hnd_save.hsvroom"));
}

TEST_F(Progress, ModesOpenByWhatWasDestroyed) {
  // The last record that keeps the desert closed; one more opens it.
  GameSave::gameData().m_damageRecordStory = 16100;
  EXPECT_FALSE(GameSave::IsDesertModeAvailable());
  GameSave::gameData().m_damageRecordStory = 16101;
  EXPECT_TRUE(GameSave::IsDesertModeAvailable());
  EXPECT_TRUE(GameSave::IsDesertModeAvailable());
  // The fresh file is version 1 and opening the mode saves it once. Asking again must not save a
  // second time.
  EXPECT_EQ(Stored().m_version, 2) << "saved once";

  GameSave::OpenSandbox();
  EXPECT_TRUE(GameSave::labDummyDestroyed());
  GameSave::SetDungeonDummyDestroyed(true);
  EXPECT_FALSE(GameSave::labDummyDestroyed());
}

TEST_F(Progress, StoredLevelsAreKeptWithinEachWeaponsOwn) {
  // A level that is too high comes down to the weapon's own top, 3 for MINE but 2 for GUN, and
  // none of those checked ends up below 1.
  WeaponLevels::SetWeaponLevels(std::vector{99, -5, 0, 0, 0, 0, 99});
  EXPECT_EQ(WeaponLevels::GetWeaponLevel(MINE), 3);
  EXPECT_EQ(WeaponLevels::GetWeaponLevel(SPRING), 1);
  EXPECT_EQ(WeaponLevels::GetWeaponLevel(GUN), 2);
  EXPECT_EQ(WeaponLevels::GetWeaponLevel(WHEEL), 1);
}

TEST_F(Progress, EachModeOffersItsKindsOfRoomInOrder) {
  // The stems are single letters, so joined together they show both choice and order. The last two
  // files, a shared room and an autosave, must not appear in any list.
  for (const char* name :
       {"b.room", "a.room", "s.sroom", "d.droom", "u.uroom", "h.hroom", "x.subroom", "lab_save.svroom"}) {
    Write(m_data.Path() / name, "");
  }
  // Each mode has its own order of kinds: mode 4 lists u before s, so this is not one alphabetical
  // list. Within a kind the names are sorted, as a comes before b although b was written first.
  for (const auto& [mode, expected] :
       {std::pair{1, "abs"}, {2, "sabu"}, {3, "d"}, {4, "us"}, {5, "h"}, {6, "sabu"}, {100, ""}}) {
    GameMode::SetGameMode(mode);
    std::string names;
    for (const fs::path& room : GameSave::GetRoomsList()) names += room.stem();
    EXPECT_EQ(names, expected) << "mode " << mode;
  }
}

TEST_F(Progress, ASharedRoomIsFiledByItsFlagsAndCannotLeaveTheFolder) {
  // With both flags set the sand one decides, so the room is listed in the desert. Having no name,
  // it is filed as no_name.
  EXPECT_TRUE(GameSave::SaveSubscribedRoom(R"({"m_isSandMode": true, "m_isDungeonMode": true})"));
  GameMode::SetGameMode(GameMode::M_DESERT);
  EXPECT_EQ(GameSave::GetWorkshopRoomsList(), std::vector{m_data.Path() / "no_name.dsubroom"});

  // The names are pasted into JSON and unescaped there a second time, so they arrive as a
  // backslash, a line break and a zero character. The last is longer than the 255 bytes that
  // common file systems allow for a name.
  for (const std::string& name :
       std::vector<std::string>{"../out", "/tmp/out", "a\\\\b", "a\\nb", "a\\u0000b", std::string(300, 'a')}) {
    EXPECT_FALSE(GameSave::SaveSubscribedRoom(R"({"m_roomName": ")" + name + "\"}")) << name;
  }
  EXPECT_FALSE(GameSave::SaveSubscribedRoom("{"));
}

TEST(PlatformServices, AnswerThatThereIsNothing) {
  EXPECT_FALSE(MySteamManager::Initialized());
  EXPECT_EQ(MySteamManager::GetSteamUILanguage(), "english");
  EXPECT_FALSE(GPGManager::isAuthenticate());
  EXPECT_FALSE(SteamWorkshop::inLoading());
  // Equal counts mean that nothing is left to load, so a caller comparing the two has nothing to
  // wait for.
  EXPECT_EQ(SteamWorkshop::loadedRooms(), SteamWorkshop::totalRooms());
  EXPECT_EQ(SteamWorkshop::totalRooms(), 0);
}

using Wallet = Progress;

TEST_F(Wallet, ARecordPaysOnlyForWhatIsNew) {
  GameMode::SetGameMode(GameMode::M_LAB_STORY);
  // The full record is worth 3000 here. The first half pays 1500, the same share again pays
  // nothing, and 1.3 is cut to 1, which leaves 1500. With the 75 dollars at the start that makes
  // 3075.
  for (const auto& [share, paid] : {std::pair{0.5f, 1500}, {0.5f, 0}, {1.3f, 1500}}) {
    EXPECT_EQ(PlayerMoney::GiveMoneyForDamageRecord(share), paid);
  }
  EXPECT_EQ(PlayerMoney::GetDollars(), 3075);

  GameMode::SetGameMode(GameMode::M_SANDBOX);
  // The sandbox ignores income, so the balance stays as it was.
  PlayerMoney::IncDollars(100);
  EXPECT_EQ(PlayerMoney::GetDollars(), 3075);

  GameMode::SetGameMode(GameMode::M_HAND);
  PlayerMoney::SetCurrRecordMoneyPrc(0);
  EXPECT_EQ(PlayerMoney::GiveMoneyForDamageRecord(0.5f), 1800);
  // A record loaded from the file counts as paid with its bonus, so the next one pays only what is new.
  PlayerMoney::SetCurrRecordMoneyPrc(0.5f);
  // The full record is worth 3600 in this mode, as half of it paid 1800. From 0.5 to 0.75 is a
  // quarter, which gives 900.
  EXPECT_EQ(PlayerMoney::GiveMoneyForDamageRecord(0.75f), 900);
}

TEST_F(Wallet, AHandModePlayGivesBackWhatItSpentAndKeepsItsRewards) {
  GameMode::SetGameMode(GameMode::M_HAND);
  PlayerMoney::LoadMoney(500, 0);
  Game::SetState(GameState::play);
  PlayerMoney::SaveMoneyHandMode();
  PlayerMoney::Buy(300);
  PlayerMoney::IncDollars(40);
  PlayerMoney::IncDollars(100, true);
  // Goes back to the saved 500 and adds the 100 that was marked as a reward. The 300 spent are
  // restored and the ordinary 40 are lost, so the result is 600.
  PlayerMoney::LoadMoneyHandMode();
  EXPECT_EQ(PlayerMoney::GetDollars(), 600);
  PlayerMoney::IncEuros(3);
  // Returns the dollars to the 75 a wallet starts with and leaves the euros alone.
  PlayerMoney::ResetDollars();
  EXPECT_EQ(PlayerMoney::GetDollars(), 75);
  EXPECT_EQ(PlayerMoney::GetEuros(), 3);
}

}  // namespace
}  // namespace zorvath
