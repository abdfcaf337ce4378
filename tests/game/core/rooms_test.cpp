/*
 * Checks that rooms, wallets and records survive leaving a mode, a restart, and saving and loading
 * by name, and that a room file can't bring in what a player could not have placed or paid for.
 * Rooms are built by console commands or written as RoomData bytes into the data folder, then
 * compared through StorePlacedWeapons, which gives the weapons as they would be stored. Progress
 * lives in the shared GameSave::gameData, and entering a mode rebuilds the wallet and the room
 * from what is stored.
 */
#include <limits>

#include "engine/ui/text.h"
#include "game/achievements/base_achievement.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/localization.h"
#include "game/core/save/data_folder.h"
#include "game/core/save/game_data.h"
#include "game/core/save/room_rebuild.h"
#include "game/core/weapon_levels.h"
#include "game/grid/placement_grid.h"
#include "game/grid/weapon_table.h"
#include "samples/samples.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

namespace fs = std::filesystem;

// Prices in dollars for the wallet sums below; a gun and a mine together come to 450.
constexpr int GUN_COST = 375, MINE_COST = 75;

class Rooms : public PlayTest {
 protected:
  Rooms() { Run("skip-tutorials"); }

  // Changes the live progress and writes it to disk. A failed ASSERT leaves this helper but not
  // the test that called it.
  static void StoreProgress(const std::function<void(GameData&)>& change) {
    change(GameSave::gameData());
    ASSERT_TRUE(GameSave::Save());
  }
  // Puts raw bytes into the data folder, so that a test can plant damaged or hand-made files under
  // the names the game reads. It uses EXPECT because ASSERT can't be used in a function that
  // returns a value.
  static fs::path Write(const std::string& name, std::string_view bytes) {
    EXPECT_TRUE(WriteFileAtomically(DataFolder() / name, bytes));
    return DataFolder() / name;
  }
  // A gun against the left wall at height y. Fields not named here keep their defaults, and tests
  // spoil single fields from this sound start.
  static ObjectType Gun(float y) {
    return {.pos = {-9.6f, y, 0}, .rotation = {}, .type = GUN, .placementType = PLACEMENT_L_WALL};
  }
  static std::string RoomOf(std::vector<ObjectType> weapons) {
    RoomData room;
    room.m_objects = std::move(weapons);
    return room.ToBytes();
  }
};

TEST_F(Rooms, EachModeRebuildsItsOwnWalletAndLevels) {
  StoreProgress([](GameData& data) {
    data.m_damageRecordStory = 8050;
    data.m_damageRecordDungeon = 16100;
    data.m_damageRecordHand = 4025;
    data.m_damageRecordMaster = 8050;
    data.m_box1Destroyed = data.m_box3Destroyed = true;
    // No mode may show this amount: the wallet is worked out again from the record of the mode,
    // not taken from the stored dollars.
    data.m_dollars = 99999;
    data.m_euros = 3;
    data.m_eurosDungeon = 5;
    data.m_upgrades[MINE] = 1;
  });
  // The sandbox keeps the dollars of the mode before. The hand mode's record pays a fifth more, as it did in play.
  const std::array<int, 4> cases[] = {{1, 1575, 3, 2}, {2, 1575, 0, 3},  {4, 3075, 5, 2},
                                      {5, 2600, 0, 3}, {6, 16500, 0, 3}, {1, 1575, 3, 2}};
  for (const auto& [mode, dollars, crystals, mineLevel] : cases) {
    SCOPED_TRACE(mode);
    Run(Format("mode {}", mode));
    EXPECT_EQ(Number("dollars"), dollars);
    EXPECT_EQ(Number("crystals"), crystals);
    EXPECT_EQ(WeaponLevels::GetWeaponLevel(MINE), mineLevel);
    Run("menu");
  }
}

TEST_F(Rooms, ARestartAfterAStopGivesTheSameRoomAndWallet) {
  StoreProgress([](GameData& data) { data.m_damageRecordStory = 8050; });
  Run("mode 1\nplace 6 left -9.6 0\nplace 6 right 9.6 1\nplace 0 floor 5 -4.5");
  const std::vector<ObjectType> built = StorePlacedWeapons();
  ASSERT_EQ(built.size(), 3u);
  Run("play\nseconds 3\nstop\nseconds 5");
  const double dollars = Number("dollars");
  // Worked through, 1575 - 2 * 375 - 75 leaves 750, plus what achievements have paid. That part is
  // asked for after the play, since the play itself may complete some.
  EXPECT_EQ(dollars, 1575 + BaseAchievement::EarnedDollars(1) - 2 * GUN_COST - MINE_COST);

  Restart();
  Run("mode 1");
  EXPECT_EQ(StorePlacedWeapons(), built);
  EXPECT_EQ(Number("dollars"), dollars);
}

TEST_F(Rooms, WhatAPlayEarnsIsStillThereAfterARestart) {
  // Each mode gets its own kind of mine. The commands take weapons by number, hence int{mine}.
  for (auto [mode, mine] : {std::pair{GameMode::M_LAB_STORY, MINE}, {GameMode::M_DUNGEON, M_MINE}}) {
    SCOPED_TRACE(mode);
    Run(Format("mode {}\nplace {} floor 0 -4.5\nplay\nuntil hits.{} > 0\nseconds 8\nstop", mode, int{mine}, int{mine}));
    // Without a record and an achievement the comparison after the restart would prove nothing.
    Run("expect record > 100\nexpect achievements > 0");
    const double dollars = Number("dollars");
    Restart();
    Run(Format("mode {}", mode));
    EXPECT_EQ(Number("dollars"), dollars);
    EXPECT_EQ(Text("weapons"), Format("[{}]", int{mine}));
    Run("menu");
  }
}

TEST_F(Rooms, LeavingKeepsTheRoomAsItWasBuiltAndTheRecord) {
  Run("mode 6\nplace 0 floor 0 -4.5\nmenu\nmode 6");
  // Taken after the room was left and entered once, so it is already a rebuilt room that the later
  // one is compared with.
  const std::vector<ObjectType> built = StorePlacedWeapons();
  ASSERT_EQ(built.size(), 1u);
  Run("play\nuntil hits.0 > 0\nseconds 2");
  // The menu command follows at once, so the room is left while the stop is still under way.
  Game::instance().StopPlay();
  Run("menu\nmode 6\nexpect record > 0");
  EXPECT_EQ(StorePlacedWeapons(), built);
}

TEST_F(Rooms, ANamedRoomIsSavedCostedLoadedAndDeleted) {
  Run("mode 6\nplace 6 left -9.6 0\nplace 0 floor 5 -4.5");
  // The name becomes a file name in the data folder, so one that leads out of the folder is
  // refused.
  EXPECT_FALSE(GameSave::SaveRoom("../Комната"));
  ASSERT_TRUE(GameSave::SaveRoom("Комната"));
  const fs::path file = DataFolder() / "Комната.sroom";
  EXPECT_EQ(GameSave::GetRoomsList(), std::vector{file});
  EXPECT_TRUE(ReadRecord<RoomData>(file).value().m_isLabSandMode);
  EXPECT_EQ(GameSave::GetRoomCost(file), GUN_COST + MINE_COST);
  EXPECT_EQ(std::ranges::count(GameSave::GetUsedWeapons(file), true), 2);
  // Upgrades count from zero in the file: the mine's level 3 in mode 6 is stored as 2.
  EXPECT_EQ(GameSave::GetUsedUpgrades(file).at(MINE), 2);
  GameSave::ShareRoom("Комната", file, "");

  const double dollars = Number("dollars");
  // Loading replaces this extra gun and gives its price back, so the dollars end where they were
  // before it was placed.
  Run("place 6 right 9.6 0");
  EXPECT_TRUE(GameSave::LoadRoom(file));
  EXPECT_EQ(Text("weapons"), "[6,0]");
  EXPECT_EQ(Number("dollars"), dollars);

  GameSave::DeleteRoom(file, GameSave::GetRoomPictureFileName("Комната"));
  // A missing file costs 0, unlike an unreadable one, which gives -1.
  EXPECT_EQ(GameSave::GetRoomCost(file), 0);
}

TEST_F(Rooms, APairLoadsWholeOnExactlyOnePrice) {
  Run("mode 6\nplace 13 left -9.6 -2\nplace 13 right 9.6 -2");
  const int price = PlacementGrid::GetCost(LIGHTNING);
  ASSERT_TRUE(GameSave::SaveRoom("pair"));
  const fs::path file = DataFolder() / "pair.sroom";
  // The cost of the file counts both halves, yet loading below charges the pair one price and must
  // leave exactly 0.
  EXPECT_EQ(GameSave::GetRoomCost(file), 2 * price);

  PlacementGrid::instance().DoCLearAllSilent();
  // Set after the room is emptied, so the wallet holds one price whatever the emptying does to it.
  Run(Format("money {}", price));
  EXPECT_TRUE(GameSave::LoadRoom(file));
  EXPECT_EQ(Text("weapons"), "[13,13]");
  EXPECT_EQ(Number("dollars"), 0);
  Run("play\nuntil hits.13 > 0 within 3");
}

TEST_F(Rooms, WhatIsUnknownUnsoundOrTooDearIsLeftOut) {
  Run("mode 6");
  EXPECT_TRUE(GameSave::LoadRoom(samples::Path("three-weapons.room")));
  EXPECT_EQ(StorePlacedWeapons().size(), 3u) << "a room that a player built loads whole";
  EXPECT_TRUE(GameSave::LoadRoom(samples::Path("unknown-weapons.room")));
  EXPECT_EQ(Text("weapons"), "[6]");

  // Of the seven guns the first four are spoiled in turn by a NaN position, an infinite rotation
  // speed, a zero scale and a placement type that is not accepted. That leaves those at heights 2,
  // -2 and 0, in this order.
  std::vector weapons(7, Gun(0));
  weapons[0].pos.x = std::numeric_limits<float>::quiet_NaN();
  weapons[1].rotationSpeed = std::numeric_limits<float>::infinity();
  weapons[2].scale.y = 0;
  weapons[3].placementType = 10;
  weapons[4] = Gun(2);
  weapons[5] = Gun(-2);
  // The gun already standing is paid back on loading, so 400 + 375 = 775 is there to spend. Two
  // guns take 750, and the remaining 25 can't buy the one at height 0.
  Run("money 400");
  EXPECT_TRUE(GameSave::LoadRoom(Write("odd.room", RoomOf(weapons))));
  Run("play\nseconds 1\nstop");
  ASSERT_EQ(Text("weapons"), "[6,6]");
  EXPECT_EQ(StorePlacedWeapons()[1].pos.y, -2);
}

TEST_F(Rooms, AnUnreadableRoomChangesNothingAndAnAutosaveIsKeptAside) {
  // Mode 2 autosaves under this name. The damaged file must be moved aside before the next
  // autosave takes its place.
  Write("sandbox_save.ssvroom", "damaged");
  Run("mode 2\nplace 6 left -9.6 0\nplay\nstop");
  EXPECT_EQ(ReadFile(DataFolder() / "sandbox_save.ssvroom.damaged1"), "damaged");

  const fs::path file = Write("cut.room", samples::Bytes("three-weapons.room").substr(0, 1500));
  EXPECT_FALSE(GameSave::LoadRoom(file));
  EXPECT_EQ(GameSave::GetRoomCost(file), -1);
  EXPECT_EQ(Text("weapons"), "[6]");
  // The loading flag must be cleared on the failing path too, or the game would go on as if a load
  // were running.
  EXPECT_FALSE(GameSave::IN_LOAD_GAME);
}

// A hostile file: thousands of one gun in one spot, more than a kind's limit, a weapon far outside and mines packed a
// cell apart in rows up from the floor, which a player could only have put down side by side on the floor itself.
TEST_F(Rooms, ARoomFileBringsNoMoreThanAPlayerCouldPlace) {
  // Real placements supply the stored poses, so the copies below differ from a genuine mine and
  // disco in position alone.
  Run("mode 2\nplace 0 floor -4 -4.5\nplace 23 ceiling -5 4.2");
  const std::vector<ObjectType> poses = StorePlacedWeapons();
  ASSERT_EQ(poses.size(), 2u);
  const ObjectType mine = poses[0], disco = poses[1];
  Run("menu");

  std::vector weapons(5000, Gun(0));
  for (float x : {-5.f, 5.f}) {
    weapons.push_back(disco);
    weapons.back().pos.x = x;
  }
  weapons.push_back(Gun(0));
  weapons.back().pos.x = 500;
  for (int cell = 0; cell < 4000; ++cell) {
    weapons.push_back(mine);
    // Rows of 360 mines, 0.05 apart, from x = -9 to 8.95. Cell 725, for example, is in row 2 at x
    // = -8.75, raised by 0.1. The 4000 cells fill 11 rows and 40 places of a twelfth.
    weapons.back().pos.x = -9.f + 0.05f * static_cast<float>(cell % 360);
    weapons.back().pos.y += 0.05f * static_cast<float>(cell / 360);
  }
  const fs::path file = Write("sandbox_save.ssvroom", RoomOf(weapons));

  testing::internal::CaptureStderr();
  Run("mode 2");
  const std::string log = testing::internal::GetCapturedStderr();
  const std::vector<ObjectType> built = StorePlacedWeapons();
  EXPECT_EQ(std::ranges::count(built, GUN, &ObjectType::type), 1);
  EXPECT_EQ(std::ranges::count(built, DISCO, &ObjectType::type), 1);
  // A mine's footprint is ten cells square: one row of mines side by side on the floor, as wide as the room, some 19
  // units.
  const auto mines = std::ranges::count(built, MINE, &ObjectType::type);
  EXPECT_GT(mines, 30);
  // Ten cells of 0.05 make a mine 0.5 wide, so 19.2 / 0.5 = 38.4 allows at most 38.
  EXPECT_LE(mines, 19.2 / 0.5);
  const PlacementGrid& grid = PlacementGrid::instance();
  EXPECT_TRUE(std::ranges::all_of(grid.GetObjects(), [&](const auto& element) { return grid.IsSpotFree(*element); }));
  // The first and the last match are the same when the word occurs once. They also agree when it
  // is absent, so the next check asks for the message itself.
  EXPECT_EQ(log.find("warning"), log.rfind("warning")) << "one warning: " << log;
  EXPECT_NE(log.find("Left out"), std::string::npos) << log;
  // The file is readable, merely overfull, so it must not be treated as damaged.
  EXPECT_FALSE(fs::exists(file.string() + ".damaged1"));
  Run("play\nseconds 1\nstop");
}

// A weapon comes back only where a drop in its zone would have put it: a mine on the floor line, a gun against a wall.
// Copies that a file moves into the middle of the room, clear of everything, are left out, and the room as it was
// built comes back whole.
TEST_F(Rooms, AWeaponStoredOutsideItsZoneIsLeftOut) {
  Run("mode 2\nplace 0 floor -4 -4.5\nplace 6 left -9.6 -1\nplace 23 ceiling -5 4.2\nplace 11 centre -5 0\n"
      "place 6 block -4.2 0");
  const std::vector<ObjectType> room = StorePlacedWeapons();
  ASSERT_EQ(room.size(), 5u);
  // The copies below are made by index, so the mine has to be first and the gun second.
  ASSERT_EQ(room[0].placementType, PLACEMENT_FLOOR);
  ASSERT_EQ(room[1].placementType, PLACEMENT_L_WALL);

  std::vector<ObjectType> file = room;
  for (float y : {-2.f, 0.5f, 2.5f}) {
    file.push_back(room[0]);
    file.back().pos = {6, y, 0};
  }
  file.push_back(room[1]);
  file.back().pos = {2, 3, 0};
  // A mine a little off its line counts as out of its zone as well: one unit aside, but 0.3 above
  // the floor. With three mines and a gun before it, that makes 5 strays among 10 weapons.
  file.push_back(room[0]);
  file.back().pos.x += 1;
  file.back().pos.y += 0.3f;

  testing::internal::CaptureStderr();
  RebuildRoom(file, "a room with weapons off their zones");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(StorePlacedWeapons(), room);
  EXPECT_NE(log.find("Left out 5 of the 10 weapons"), std::string::npos) << log;

  RebuildRoom(room, "the room as built");
  EXPECT_EQ(StorePlacedWeapons(), room);
}

// What stands on the block's sides overlaps the block, and may stand there in any order, but one to a side.
TEST_F(Rooms, TheBlockCarriesOneWeaponOnEachSide) {
  Run("mode 2\nplace 11 centre -5 0\nplace 6 block -4.2 0");
  std::vector<ObjectType> room = StorePlacedWeapons();
  ASSERT_EQ(room.size(), 2u);
  ASSERT_EQ(room[1].placementType, PLACEMENT_BLOCK_RIGHT);
  // Ten crossbows on the gun's side of the block, 0.1 to 1.0 higher than the gun.
  for (int i = 1; i <= 10; ++i) {
    room.push_back(room[1]);
    room.back().type = CROSSBOW;
    room.back().pos.y += 0.1f * static_cast<float>(i);
  }
  // Now the block comes last, after everything that stands on it. The rebuild has to cope with
  // that order and still keep one weapon on the side; which one is left open here.
  std::ranges::reverse(room);
  RebuildRoom(room, "a crowded block");
  const std::vector<ObjectType> built = StorePlacedWeapons();
  EXPECT_EQ(std::ranges::count(built, BLOCK, &ObjectType::type), 1);
  EXPECT_EQ(built.size(), 2u);
}

// What a save cut short by a kill left behind, and a failed autosave that the player must hear of.
TEST_F(Rooms, ALeftoverIsClearedAndAFailedAutosaveIsShown) {
  Write("cut.sroom.tmp", "half a room");
  Restart();
  EXPECT_FALSE(fs::exists(DataFolder() / "cut.sroom.tmp"));

  const auto notice = [] {
    Object* banner = Object::Find("SaveNotice/banner");
    return banner && banner->IsActive() ? banner : nullptr;
  };
  Run("mode 1\nplace 0 floor 0 -4.5");
  EXPECT_EQ(notice(), nullptr);
  // Writing to /dev/full fails as on a full disk. The link sits at the temporary name that the
  // autosave writes first, so the save fails without touching the folder's permissions.
  fs::create_symlink("/dev/full", DataFolder() / "lab_save.svroom.tmp");
  Run("play\nseconds 1\nstop");
  ASSERT_NE(notice(), nullptr);
  // Qualified because the fixture's own Text method hides the class of that name.
  EXPECT_EQ(notice()->Child("text").Get<zorvath::Text>().GetText(), Localization::GetText("progress_not_saved"));
  RunSeconds(7);
  EXPECT_EQ(notice(), nullptr) << "it goes after a few seconds";

  // Removes the link and not the device, so that the next autosave can write its temporary file.
  fs::remove(DataFolder() / "lab_save.svroom.tmp");
  Run("play\nseconds 1\nstop\nseconds 1");
  EXPECT_EQ(notice(), nullptr) << "a save that works says nothing";
}

TEST_F(Rooms, AnOldVersionsRoomMovesIntoTheAutosave) {
  Write("gameSave0182.gd", samples::Bytes("progress-old-version.gd"));
  Restart();
  Run("skip-tutorials\nmode 1");
  EXPECT_EQ(Text("weapons"), "[6]");
  // The old file holds a story record of 8050, which gives 1575; the gun it brings is paid from
  // that, leaving 1200 plus the achievements.
  EXPECT_EQ(Number("dollars"), 1575 + BaseAchievement::EarnedDollars(1) - GUN_COST);
  // The second entry has to find the gun in the autosave, because the progress no longer holds any
  // objects.
  Run("menu\nmode 1");
  EXPECT_EQ(Text("weapons"), "[6]");
  EXPECT_TRUE(GameSave::gameData().m_objects.empty());
}

TEST_F(Rooms, TheTrialSetIsPaidFor) {
  Run("mode 6");
  Game::instance().CreateSomeWeapons();
  int cost = 0;
  for (int id : {MINIGUN, MINIGUN, CROSSBOW, CROSSBOW, BLOCK}) {
    // Mode 6 starts with 15000. A kind that can't be placed is not charged, so it is left out of
    // the sum.
    if (WeaponTable::IsPlaceable(id)) cost += PlacementGrid::GetCost(id);
  }
  EXPECT_EQ(Number("dollars"), 15000 - cost);
}

}  // namespace
}  // namespace zorvath
