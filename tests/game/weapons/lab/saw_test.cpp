#include "game/weapons/lab/saw/saw.h"

#include "engine/physics/body.h"
#include "game/weapons/common/blood_stages.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Saw, PlacedWeapon,
    testing::Values(WeaponCase{.type = SAW, .zone = "floor", .at = {0, -4.55f}},
                    WeaponCase{.type = SAW, .level = 2, .zone = "right", .at = {9.6f, -2}, .dummy = Vec2{8.9f, 1}},
                    WeaponCase{.type = SAW_DUNGEON, .zone = "centre", .at = {0, -2}},
                    WeaponCase{.type = SAW_DUNGEON, .level = 2, .zone = "floor", .at = {0, -4.55f}}));

using SawTest = WeaponTest;

TEST_F(SawTest, SpinsTheWayThatItWasSetOnEitherWall) {
  std::vector<Ref<Saw>> saws;
  for (const auto& [zone, x] : {std::pair{"left", -9.6f}, {"right", 9.6f}}) {
    for (const float y : {-2.f, 1.f}) saws.emplace_back(Place(SAW, zone, {x, y}).Get<Saw>());
    saws.back()->ChangeDirection();
  }
  Run("play\nframes 2");
  for (bool reversed = false; const Ref<Saw>& saw : saws) {
    const Object& art = saw->rigidbody().Child("art");
    const float before = AngleOf(art.Matrix().y);
    RunFrames(1);
    EXPECT_EQ(saw->Clockwise(), reversed);
    EXPECT_EQ(DeltaAngle(before, AngleOf(art.Matrix().y)) < 0, reversed);
    EXPECT_EQ(art.Scale().x < 0, reversed) << "its teeth trail";
    reversed = !reversed;
  }
}

TEST_F(SawTest, CutsOncePerDelayUntilItHangsLooseAndStained) {
  Saw& saw = Place(SAW, "centre", {4, 0}).Get<Saw>();
  const BloodStages& stain = *saw.object().GetAllBelow<BloodStages>().front();
  Run("play\nmove-dummy 4 2.2\nuntil hits.10 > 0 within 2\nframes 4");
  EXPECT_EQ(Hits(SAW), saw.GetDamage());
  EXPECT_EQ(stain.stage(), 0);

  for (int drop = 0; drop < 20 && saw.HaveAmmo(); ++drop) Run("move-dummy 4 1\npush-dummy 0 0\nseconds 0.5");
  Run("move-dummy 4 1\nseconds 6");
  EXPECT_EQ(Hits(SAW), saw.GetDamage() * static_cast<float>(saw.maxAmmo()));
  EXPECT_EQ(stain.stage(), stain.count() - 1);
  EXPECT_LT(std::abs(saw.rigidbody().AngularVelocity()), 60);
  EXPECT_LT(Distance(saw.rigidbody().Position(), {4, 0}), 0.05f);
  Run("stop");
  EXPECT_EQ(stain.stage(), BloodStages::CLEAN);
}

}  // namespace
}  // namespace zorvath
