/*
 * Checks that dollars and the weapons in the room stay in step through buying, selling, storing
 * and restoring. CreateObject charges for a weapon and puts it in hand, and what was in hand is
 * sold towards the price. StoreObjects and RestoreObject carry a room through a clear, with
 * RestoreObject charging again for what the clear paid back.
 */
#include "game/grid/building_test.h"

namespace zorvath {
namespace {

using Buying = BuildingTest;

TEST_F(Buying, TheWeaponInHandIsSoldTowardsTheNextOne) {
  for (int type : {MINIGUN, GUN, AXE}) UseBoxFor(type);
  Run("money 400");
  ASSERT_TRUE(grid().CreateObject(MINIGUN));
  // The first minigun costs 240 of the 400. A second is refused although 160 + 240 would pay for
  // it, and the axe costs 900, more than a sale could raise. Neither refusal may cost the weapon
  // in hand.
  EXPECT_FALSE(grid().CreateObject(MINIGUN));
  EXPECT_FALSE(grid().CreateObject(AXE));
  EXPECT_EQ(Number("dollars"), 160);
  EXPECT_EQ(InHand(), MINIGUN);

  EXPECT_TRUE(grid().CreateObject(GUN));
  // 160 left + 240 for the minigun - 375 for the gun = 25.
  EXPECT_EQ(Number("dollars"), 25);
  EXPECT_EQ(Count(), 1);
}

TEST_F(Buying, NothingIsPaidWhenNothingIsMade) {
  WeaponRow row = WeaponTable::Row(AXE);
  row.prefab = {};
  WeaponTable::Replace(AXE, row);
  for (int type : std::initializer_list<int>{AXE, FIST, PERIODIC_FIRE, 47, 500, -7}) {
    EXPECT_FALSE(grid().CreateObject(type)) << type;
    EXPECT_FALSE(grid().RestoreObject({.type = type})) << type;
  }
  EXPECT_EQ(Spent(), 0);
}

TEST_F(Buying, APairCostsOnePriceAndGoesTogether) {
  for (int type : {TELEPORT, LIGHTNING, MINI_LASER}) {
    SCOPED_TRACE(type);
    UseBoxFor(type);
    // The wallet holds exactly one price, so the second part can go down only if it is free.
    Run(Format("money {1}\nplace {0} left -9.6 0", type, PlacementGrid::GetCost(type)));
    EXPECT_EQ(InHand(), type);
    EXPECT_TRUE(grid().StoreObjects().empty()) << "half a pair is not saved";
    Run(Format("place {} right 9.6 0", type));
    EXPECT_EQ(InHand(), UNKNOWN_WEAPON);

    // The wallet that bought the pair also loads it.
    const std::vector<StoredWeapon> room = grid().StoreObjects();
    // The silent clear pays the price back and restoring spends it again, once for both parts, so
    // the wallet ends at 0.
    grid().DoCLearAllSilent();
    for (const StoredWeapon& stored : room) grid().RestoreObject(stored);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Newest().partner(), grid().FindWeapon(type));
    EXPECT_EQ(Number("dollars"), 0);

    grid().DoClearWalls();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Number("dollars"), PlacementGrid::GetCost(type));
  }
}

TEST_F(Buying, LimitsHoldAndTheSandboxLiftsOnlyTheDragons) {
  const auto standing = [](int type) {
    UseBoxFor(type);
    // Four tries exceed each limit below; the axe's 4 means that no cap was met.
    for (int i = 0; i < 4; ++i) grid().RestoreObject({.type = type, .placement = PLACEMENT_CENTER});
    const int count = Count();
    grid().DoCLearAllSilent();
    return count;
  };
  for (auto [type, limit] : {std::pair{HOOK, 3}, {BLOCK, 1}, {TELEPORT, 2}, {DISCO, 1}, {DRAGON_FIRE, 1}, {AXE, 4}})
    EXPECT_EQ(standing(type), limit) << type;

  Run("menu\nmode 2");
  const int dollars = PlayerMoney::GetDollars();
  EXPECT_EQ(standing(DRAGON_FIRE), 4);
  EXPECT_EQ(standing(TELEPORT), 2);
  EXPECT_EQ(PlayerMoney::GetDollars(), dollars);
}

TEST_F(Buying, ATrackNodeGivesNothingBack) {
  UseBoxFor(SAW_PATH_NODE_PLACER);
  grid().CreateObject(SAW_PATH_NODE_PLACER);
  grid().TrySellSelectedWeapon();
  EXPECT_EQ(Spent(), 10);
}

TEST_F(Buying, TheNextCopyAndARoomFileKeepTheDirection) {
  UseBoxFor(SAW);
  grid().CreateObject(SAW)->weapon().SetRotationSpeed(-7);
  Run("tap 4 0");
  ASSERT_EQ(InHand(), SAW);
  EXPECT_EQ(Newest().weapon().rotationSpeed(), -7);

  const std::vector<StoredWeapon> room = grid().StoreObjects();
  // The copy in hand is not stored.
  ASSERT_EQ(room.size(), 1);
  EXPECT_EQ(grid().RestoreObject(room[0])->weapon().rotationSpeed(), -7);
}

TEST_F(Buying, ClearingSparesTheWeaponInHand) {
  UseBoxFor(AXE);
  Run("place 9 centre 5 0");
  grid().CreateObject(AXE);
  grid().MoveCurrObject({-5, 0});
  grid().DoCLearAll();
  EXPECT_EQ(Count(), 1);
  // The axe in hand is still paid for; the placed one was refunded.
  EXPECT_EQ(Spent(), 900);
}

TEST_F(Buying, AnUpgradeReachesTheSlantedSprings) {
  for (int type : {SPRING_L, M_SPRING}) UseBoxFor(type);
  Run("place 2 floor -3 -4.5\nplace 58 floor 3 -4.5");
  grid().UpdateWeaponslevel(SPRING, 2);
  EXPECT_EQ(grid().FindWeapon(SPRING_L)->weapon().GetLevel(), 2);
  EXPECT_EQ(grid().FindWeapon(M_SPRING)->weapon().GetLevel(), 1);
}

}  // namespace
}  // namespace zorvath
