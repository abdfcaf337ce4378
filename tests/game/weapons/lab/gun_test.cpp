/*
 * Plays the gun in a running room: a case places it, starts a play with the dummy held at a chosen
 * point, runs until a condition holds and compares the result with figures read from the gun
 * itself. Damage, ammo and turning speed come from the weapon, so changing them in its template
 * leaves these checks valid. The remaining cases cover upgrades, ammo multipliers and dragging,
 * where the question is which value or position survives the start or stop of a play.
 */
#include "game/grid/base_weapon.h"
#include "game/grid/circle_progressor.h"
#include "game/grid/weapon_hider.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(Gun, PlacedWeapon,
                         testing::Values(WeaponCase{.type = GUN, .zone = "left", .at = {-9.6f, -2}},
                                         WeaponCase{.type = GUN, .zone = "right", .at = {9.6f, 2}},
                                         WeaponCase{.type = GUN, .level = 2, .zone = "ceiling", .at = {5, 4}}));

class GunTest : public WeaponTest {
 protected:
  // Counts the doors of the whole room, so a wait for 1 or 0 works with a single gun leaving.
  static std::size_t Hiders() { return WeaponsHideManager::instance().object().Children().size(); }
};

TEST_F(GunTest, AimsFiresRunsDryLeavesThroughItsDoorsAndIsBackAfterTheStop) {
  BaseWeapon& gun = Place(GUN, "right", {9.6f, 2});
  const Vec2 home = gun.Position();
  const auto& ring = gun.Child("ring").Get<CircleProgressor>();
  PlayWithDummyHeldAt({3, -2});
  RunUntil([&] { return Hits(GUN) > 0; }, "the first hit");
  EXPECT_EQ(Hits(GUN), gun.GetDamage());
  const Vec2 barrel = gun.Child("turret").Matrix().x;
  // DeltaAngle keeps the comparison right where angles wrap; up to 8 either way passes.
  EXPECT_NEAR(DeltaAngle(AngleOf(barrel), AngleOf(Vec2(3, -2) - gun.GetCenterPos())), 0, 8);
  EXPECT_FLOAT_EQ(ring.share(), 1 - 1.f / static_cast<float>(gun.maxAmmo()));

  RunUntil([] { return Hiders() == 1; }, "the doors");
  EXPECT_EQ(Hits(GUN), gun.GetDamage() * static_cast<float>(gun.maxAmmo()));
  EXPECT_NEAR(gun.Child("turret").Matrix().x.x, -1, 1e-4f);
  // A state change while the gun is leaving must not call it back: the wait below still expects it
  // to go.
  gun.ChangeState(BaseWeapon::S_AIM);
  RunUntil([&] { return !gun.object().IsActive(); }, "the gun to leave");
  EXPECT_NEAR(gun.Position().x, home.x + 2, 0.05f);
  RunUntil([] { return Hiders() == 0; }, "the doors to close");

  Run("stop");
  EXPECT_TRUE(gun.object().IsActive());
  EXPECT_EQ(gun.Position(), home);
  EXPECT_EQ(ring.share(), 1);
}

TEST_F(GunTest, TurnsAtItsSpeedAndAlsoTowardsATargetStraightBehindIt) {
  BaseWeapon& gun = Place(GUN, "left", {-9.6f, 0});
  // Ten units off the left wall there is room for a target four units behind the gun.
  gun.object().Move({10, 0});
  PlayWithDummyHeldAt(gun.GetCenterPos() - Vec2(4, 0));
  RunFrames(6);
  // The absolute value accepts a turn either way round, since both are equally long to a target
  // straight behind.
  EXPECT_NEAR(std::abs(gun.Child("turret").Angle()), 10 * gun.rotationSpeed(), 3 * gun.rotationSpeed());
  Run("until hits.6 > 0 within 2");
}

TEST_F(GunTest, UpgradesAndRunesScaleTheTemplatesValues) {
  const float damage = Place(GUN, "left", {-9.6f, 2}).GetDamage();
  BaseWeapon& gun = Place(GUN, "left", {-9.6f, -2}, 2);
  // Setting the same level again must not raise the damage twice: 10 becomes 15, not 22.5.
  gun.InitLevel(2);
  EXPECT_EQ(gun.GetDamage(), damage * 1.5f);

  const int ammo = gun.maxAmmo();
  gun.SetMaxAmmoMultipler(3);
  // The smaller multiplier neither replaces the larger nor combines with it: 10 rounds become 30,
  // not 5 or 15.
  gun.SetMaxAmmoMultipler(0.5f);
  Run("play\nframes 2");
  EXPECT_EQ(gun.ammo(), 3 * ammo);
}

TEST_F(GunTest, StaysWhereItWasMovedToAfterAPlay) {
  BaseWeapon& gun = Place(GUN, "left", {-9.6f, 2});
  Run("play\nframes 5\nstop");
  const Vec2 centre = gun.GetCenterPos();
  Run(Format("drag {} {} -9.3 -2\nframes 5", centre.x, centre.y));
  const Vec2 moved = gun.Position();
  // Without this check a drag that did nothing would let the last comparison pass.
  ASSERT_LT(moved.y, 0);
  gun.BuildingMode();
  EXPECT_EQ(gun.Position(), moved);
}

}  // namespace
}  // namespace zorvath
