/*
 * Checks the weapons that strike along a line: LIGHTNING and MINI_LASER, which work in pairs, and
 * LASER, DEATHRAY and DISCO. A table feeds the shared PlacedWeapon suite, while the BeamTest cases
 * play rounds of their own. These put the dummy in or out of a line, step until hits, ammo or a
 * flag change, and then read the length, target or state of the beam from a child of the weapon.
 */
#include "engine/physics/body.h"
#include "game/core/game.h"
#include "game/core/pool_manager.h"
#include "game/grid/placement_grid.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/lab/death_ray/death_ray_laser.h"
#include "game/weapons/lab/disco/disco.h"
#include "game/weapons/lab/disco/disco_ray.h"
#include "game/weapons/lab/laser/laser_gun.h"
#include "game/weapons/lab/lightning/lighting.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

// Each type appears at its default level and at level 2. The LIGHTNING and MINI_LASER rows use
// their after script to put something on another surface and run a frame. The DISCO ball scores no
// hits at its first level, so that row names a height the dummy has to sink below.
const WeaponCase CASES[] = {
    {.type = LIGHTNING, .zone = "left", .at = {-9.6f, -2}, .after = "place 13 right 9.6 -3.5\nframes 1"},
    {.type = LIGHTNING, .level = 2, .zone = "ceiling", .at = {5, 4}, .after = "place 13 floor -3 -4.5\nframes 1"},
    {.type = MINI_LASER, .zone = "right", .at = {9.6f, -2}, .after = "place 34 left -9.6 -2\nframes 1"},
    {.type = MINI_LASER, .level = 2, .zone = "floor", .at = {-3, -4.5f}, .after = "place 34 ceiling 5 4\nframes 1"},
    {.type = LASER, .zone = "right", .at = {9.6f, 0}},
    {.type = LASER, .level = 2, .zone = "floor", .at = {-4, -4.5f}},
    {.type = DEATHRAY, .zone = "right", .at = {9.6f, -2}},
    {.type = DEATHRAY, .level = 2, .zone = "floor", .at = {0, -4.5f}},
    {.type = DISCO, .zone = "ceiling", .at = {4, 4}, .acts = "dummy.y < -2"},
    {.type = DISCO, .level = 2, .zone = "ceiling", .at = {4, 4}},
};
INSTANTIATE_TEST_SUITE_P(Beams, PlacedWeapon, testing::ValuesIn(CASES));

class BeamTest : public WeaponTest {
 protected:
  // Scripts address a hit counter by the number of the weapon type, hence the cast. The wait gives
  // up after ten seconds.
  void RunUntilHit(WeaponType type) { Run(Format("until hits.{} > 0 within 10", static_cast<int>(type))); }
  // One frozen part is enough for true, so a false result speaks for the whole body.
  static bool AnyPartFrozen() {
    return std::ranges::any_of(Dummy().allPart(),
                               [](const auto& part) { return part->rigidbody().Frozen() != Freeze::none; });
  }
};

TEST_F(BeamTest, ATeslaPairSpendsOneLoadOnWhatStaysInItsLineAndLeavesTogether) {
  BaseWeapon& first = Place(LIGHTNING, "left", {-9.6f, -2});
  BaseWeapon& second = Place(LIGHTNING, "right", {9.6f, 0});
  // The line between the coils rises from y -2 to 0 over 19.2 units, which puts it at about -0.48
  // where x is 5. The dummy hangs more than two units below that. At x 0 the line is at -1,
  // exactly where the dummy goes next.
  PlayWithDummyHeldAt({5, -2.7f});
  RunSeconds(1);
  EXPECT_EQ(Hits(LIGHTNING), 0);

  Dummy().SetPosition({0, -1});
  RunUntil([&] { return !second.HaveAmmo(); }, "the last charge");
  // The last charge is spent as the bolt begins, so the ammo is gone while the bolt still shows
  // and shocks.
  EXPECT_FALSE(second.Child("bolt").Get<Lighting>().GetEnded());
  EXPECT_TRUE(Dummy().inShock());
  // The pair's bolt is its only mark: the spark of a hit belongs to the coils that strike a single part.
  EXPECT_TRUE(std::ranges::none_of(PoolManager::instance().object().Children(), [](const Object* child) {
    return child->Name() == "hit(Clone)" && child->IsActive();
  }));
  RunUntil([&] { return !first.object().IsActive() && !second.object().IsActive(); }, "both coils to leave");
  // Compared once both coils have left, when no more damage can come. The total is one coil's
  // damage times one coil's full ammo, so the pair spends and hurts as a single weapon.
  EXPECT_EQ(Hits(LIGHTNING), second.GetDamage() * static_cast<float>(second.maxAmmo()));
}

TEST_F(BeamTest, AMiniLaserStoppedWhileItFadesIsWholeInTheNextPlay) {
  BaseWeapon& first = Place(MINI_LASER, "left", {-9.6f, -1});
  BaseWeapon& second = Place(MINI_LASER, "right", {9.6f, -1});
  const Object& line = second.Child("ray/img");
  PlayWithDummyHeldAt({0, -2.8f});
  RunSeconds(0.5f);
  Dummy().SetPosition({0, -1});
  // A height below 1 is the first sign of fading, so the stop that follows falls in the middle of
  // it.
  RunUntil([&] { return line.LocalScale().y < 1; }, "the line to fade");
  EXPECT_EQ(first.ammo(), 0);

  Run("stop");
  PlayWithDummyHeldAt({0, -2.8f});
  RunSeconds(1);
  EXPECT_TRUE(line.IsActive());
  EXPECT_EQ(line.LocalScale().y, 1);
  // The local point {1, 0} is the far end of the line, which has to reach the other gun again
  // after the restart.
  EXPECT_LT(Distance(line.ToWorld({1, 0}), first.GetCenterPos()), 0.01f);
}

TEST_F(BeamTest, TheLaserOnlyHurtsWhatItTouchesAndGoesOutBeyondItsReach) {
  BaseWeapon& gun = Place(LASER, "left", {-9.6f, 0});
  const auto& ray = gun.Child("turret/laser_ray").Get<LaserRay>();
  PlayWithDummyHeldAt({-3, 0});
  RunUntilHit(LASER);
  // The dummy is 6.6 from the gun's place, so a ray this short ends at the body instead of running
  // on to the wall.
  EXPECT_LT(ray.length(), 5.5f);

  // Still near the gun but 2.5 below its height, so the ray passes over the dummy and grows.
  Dummy().SetPosition({-7, -2.5f});
  const double before = Hits(LASER);
  RunFrames(4);
  EXPECT_EQ(Hits(LASER), before);
  EXPECT_GT(ray.length(), 10);

  // At x 8 the dummy is 17.6 away from the gun, which is beyond its reach.
  Dummy().SetPosition({8, 0});
  RunFrames(3);
  EXPECT_FALSE(ray.IsLive());
}

TEST_F(BeamTest, TheDeathRayHoldsTwoSecondsForOneChargeAndDrivesTheDummyToTheFarWall) {
  BaseWeapon& cannon = Place(DEATHRAY, "right", {9.6f, -1});
  Run("play");
  RunUntilHit(DEATHRAY);
  // Stops just short of the two seconds that a hold lasts, so the dummy is still in the ray for
  // the checks below.
  RunSeconds(1.9f);
  EXPECT_TRUE(Dummy().m_isInDethRay);
  EXPECT_LT(Dummy().GetPos().x, -7.5f);
  EXPECT_NEAR(Dummy().GetPos().y, -1, 1.2f);
  EXPECT_EQ(cannon.ammo(), cannon.maxAmmo() - 1);
  // Ten portions of damage have landed for a single charge: ammo is counted by the hold, not by
  // the hit.
  EXPECT_EQ(Hits(DEATHRAY), 10 * cannon.GetDamage());

  RunUntil([] { return !Dummy().m_isInDethRay; }, "the release");
  EXPECT_FALSE(Dummy().isHanging());
  // The release has to undo the freezing of each part as well as the hanging, or the dummy would
  // stay stuck in the air.
  EXPECT_FALSE(AnyPartFrozen());
}

TEST_F(BeamTest, AGrabWhileTheDeathRayThinsAwayBringsItBack) {
  const Object& beam = Place(DEATHRAY, "left", {-9.6f, -1}).Child("beam");
  Run("play");
  RunUntilHit(DEATHRAY);
  RunUntil([] { return !Dummy().m_isInDethRay; }, "the release");
  // One frame out of the line and one back in it, so the new grab comes while the beam of the old
  // one is still thinning.
  Run("move-dummy 0 2\nframes 1\nmove-dummy 0 -1\nframes 1");
  ASSERT_TRUE(Dummy().m_isInDethRay);
  // Long enough for the interrupted fade to have run out; it must not switch off the beam that the
  // new grab restored.
  RunSeconds(1);
  EXPECT_TRUE(beam.IsActive());
  EXPECT_GT(beam.Get<DeathRayLaser>().length(), 16);
}

TEST_F(BeamTest, TheDeathRayLeavesAloneWhatAnotherWeaponHolds) {
  Place(DEATHRAY, "left", {-9.6f, -2});
  BaseWeapon& holder = Place(MINE, "floor", {7, -4.5f});
  Run("play");
  // The mine only has to be registered as the holder; no actual grab by it is needed.
  Dummy().AddHoldingWeapon(holder);
  RunSeconds(2);
  EXPECT_EQ(Hits(DEATHRAY), 0);
}

TEST_F(BeamTest, TheDeathRayAndItsHoldGoOnThroughATeleport) {
  // This second beam carries the ray on from the exit, while the main one ends at the entrance.
  const Object& exitBeam = Place(DEATHRAY, "left", {-9.6f, -2}).Child("teleport_beam");
  Place(TELEPORT, "right", {9.6f, -2});
  Place(TELEPORT, "floor", {-5, -4.5f});
  Run("play");
  RunUntilHit(DEATHRAY);
  RunSeconds(1.9f);
  ASSERT_TRUE(exitBeam.IsActive());
  // The exit is on the floor, so the beam leaves straight up and ends at the top of the area above
  // x -5. The dummy is driven the same way, hence its height below.
  EXPECT_LT(Distance(exitBeam.Get<DeathRayLaser>().Target(), {-5, Game::CENTER_AREA.max.y}), 0.2f);
  EXPECT_GT(Dummy().GetPos().y, 2);
  EXPECT_NEAR(Dummy().GetPos().x, -5, 2);
}

TEST_F(BeamTest, OnlyTheUpgradedDiscoBallHurtsAndTheRoundsEndPutsItOut) {
  BaseWeapon& ball = Place(DISCO, "ceiling", {4, 4}, 1);
  Run("play\nseconds 1");
  const DiscoRay& light = *ball.object().GetAllBelow<DiscoRay>().front();
  EXPECT_TRUE(light.IsLive());
  // Waits for the end of the round so that the check for no hits covers all of it.
  RunUntil([&] { return !light.IsLive(); }, "the round to end");
  EXPECT_EQ(Hits(DISCO), 0);
}

TEST_F(BeamTest, TheRedDiscoRaysTurnATenthOfADegreeAFrameAndKeepTheirRightAngles) {
  BaseWeapon& ball = Place(DISCO, "ceiling", {4, 4}, 2);
  Run("play\nframes 1");
  const auto rays = ball.object().GetAllBelow<DiscoDamageRay>();
  ASSERT_EQ(rays.size(), 4U);
  std::vector<float> before;
  for (const DiscoDamageRay* ray : rays) before.push_back(ray->object().LocalAngle());
  RunFrames(30);
  for (std::size_t i = 0; i < rays.size(); ++i) {
    // Thirty frames at 0.1 degrees make 3. Comparing each ray with its own start shows an equal
    // turn for all four, so the angles between them cannot change.
    EXPECT_NEAR(rays[i]->object().LocalAngle() - before[i], 3, 0.01f);
  }
}

TEST_F(BeamTest, ARedDiscoRayCanGoOnOutOfATeleportUntilTheBallStops) {
  auto& ball = Place(DISCO, "ceiling", {4, 4}, 2).Get<Disco>();
  Place(TELEPORT, "floor", {4, -4.5f});
  BaseWeapon& exit = Place(TELEPORT, "left", {-9.6f, 0});
  Run("play\nframes 2");
  DiscoDamageRay& parent = *ball.object().GetAllBelow<DiscoDamageRay>().front();
  // The child ray is asked for directly, so the test need not wait for a turning ray to find the
  // teleport.
  const Ref<DiscoDamageRay> child = ball.CreatenRayForTeleport(parent, exit.Get<GridElement>());
  RunFrames(2);
  EXPECT_LT(Distance(child->Position(), exit.Get<GridElement>().Centre()), 1);
  // The exit is on the left wall, so a ray that leaves it squarely points right.
  EXPECT_GT(child->object().Right().x, 0.99f);
  ball.TurnOff();
  // The child is gone a frame after the ball is turned off, and its Ref then reads as empty.
  RunFrames(1);
  EXPECT_FALSE(child);
}

}  // namespace
}  // namespace zorvath
