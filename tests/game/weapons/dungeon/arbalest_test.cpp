/*
 * Plays an arbalest against a held dummy and checks damage, ammo and where its bolt ends up. The
 * shared PlacedWeapon cases cover both levels, and the tests below look at a hit and at a miss.
 */
#include "game/core/game.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/dungeon/arbalest/arbalet.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(Arbalest, PlacedWeapon,
                         testing::Values(WeaponCase{.type = M_ARBALET, .zone = "centre", .at = {-4, -1}},
                                         WeaponCase{.type = M_ARBALET, .level = 2, .zone = "centre", .at = {4, 1}}));

using ArbalestTest = WeaponTest;

TEST_F(ArbalestTest, AnUpgradedShotIsTwoBoltsForOneUnitAndTheyStayInTheDummy) {
  auto& arbalest = Place(M_ARBALET, "centre", {-4, 0}, 2).Get<mArbalet>();
  PlayWithDummyHeldAt({0, 0});
  Run("until hits.46 > 0\nseconds 0.3");
  // Both bolts deal full damage, while the pair costs one unit of ammo.
  EXPECT_EQ(Hits(M_ARBALET), 2 * arbalest.GetDamage());
  EXPECT_EQ(arbalest.ammo(), arbalest.maxAmmo() - 1);
  ASSERT_TRUE(arbalest.GetLastBolt());
  // A bolt that hits hangs below the struck part in the object tree, and so moves with it.
  EXPECT_TRUE(arbalest.GetLastBolt()->Parent()->TryGet<RagdollPart>());
}

TEST_F(ArbalestTest, AMissSticksInTheWall) {
  BaseWeapon& arbalest = Place(M_ARBALET, "centre", {-4, 0});
  PlayWithDummyHeldAt({3, 0});
  RunUntil([&] { return arbalest.ammo() < arbalest.maxAmmo(); }, "the shot");
  // The dummy moves behind the arbalest only after the ammo drops, so the shot is already aimed to
  // the right and finds the wall there.
  Game::instance().GetRagdoll()->SetPosition({-7, 0});
  RunSeconds(0.8f);
  const Object& bolt = Object::Named("arbalet_bolt");
  EXPECT_NEAR(bolt.Position().x, Game::CENTER_AREA.max.x, 0.05f);
  EXPECT_NEAR(DeltaAngle(0, bolt.Angle()), 0, 15);
  EXPECT_TRUE(bolt.Child("crack").IsActive());
  EXPECT_FALSE(bolt.Child("trail").IsActive());
}

}  // namespace
}  // namespace zorvath
