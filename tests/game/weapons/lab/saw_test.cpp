/*
 * Checks a saw from two sides: what it shows, meaning spin, arrow, ring and stains, and what it
 * does to a dummy dropped or held on its blade. The display cases repeat over the surfaces because
 * the saw is turned and mirrored with them, while parts of it must stay readable. The cutting
 * cases compare the damage with whole charges and watch the stain change as the charges run down.
 */
#include "game/weapons/lab/saw/saw.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/ragdoll/ragdoll.h"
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
    // On each wall the second saw, at y = 1, is the one reversed below. The list therefore
    // alternates between normal and reversed, which the later loop follows by flipping its flag.
    for (const float y : {-2.f, 1.f}) saws.emplace_back(Place(SAW, zone, {x, y}).Get<Saw>());
    saws.back()->ChangeDirrection();
  }
  Run("play\nframes 2");
  for (bool reversed = false; const Ref<Saw>& saw : saws) {
    const Object& art = saw->rigidbody().Child("art");
    // The y axis is followed because the art of a reversed saw is mirrored along x, which would
    // turn the x axis round.
    const float before = AngleOf(art.Matrix().y);
    RunFrames(1);
    EXPECT_EQ(saw->Clockwise(), reversed);
    // A falling angle is a clockwise turn.
    EXPECT_EQ(DeltaAngle(before, AngleOf(art.Matrix().y)) < 0, reversed);
    EXPECT_EQ(art.Scale().x < 0, reversed) << "its teeth trail";
    reversed = !reversed;
  }
}

// On a surface the saw is turned with it, and mirrored on the right wall; its arrow and ring stay upright.
TEST_F(SawTest, ItsArrowShowsTheSpinTheRightWayUpOnEverySurface) {
  struct Row {
    const char* zone;
    // The second position keeps the reversed saw clear of the first, as the saws of all rows stay
    // in the room.
    Vec2 at, reversedAt;
  };
  for (const Row& row : {Row{"floor", {-3, -4.55f}, {3, -4.55f}},
                         {"left", {-9.6f, -1}, {-9.6f, 2}},
                         {"right", {9.6f, 1}, {9.6f, -2}},
                         {"ceiling", {3, 4.5f}, {-4, 4.5f}},
                         {"centre", {3, 0}, {-4, 0}}}) {
    for (const bool reversed : {false, true}) {
      SCOPED_TRACE(Format("{} {}", row.zone, reversed));
      Saw& saw = Place(SAW, row.zone, reversed ? row.reversedAt : row.at).Get<Saw>();
      if (reversed) saw.ChangeDirrection();
      RunFrames(1);
      const Object& upright = saw.Child("no_rotation");
      const Object& arrow = upright.Child("direction");
      const bool mirrored = saw.object().Scale().x < 0;
      // A mirrored saw shows its arrow the other way round, so the animator is given the opposite
      // value: clockwise on a mirrored saw is played as false, and the mirroring turns it back.
      EXPECT_EQ(arrow.Get<Animator>().GetBool("clockwise"), saw.Clockwise() != mirrored);
      // As the player sees it: an arrow turned over in the room means a clockwise spin.
      EXPECT_EQ(Cross(arrow.Matrix().x, arrow.Matrix().y) < 0, saw.Clockwise());
      EXPECT_NEAR(DeltaAngle(upright.Angle(), 0), 0, 0.01f);
      EXPECT_EQ(arrow.LocalAngle(), std::string_view(row.zone) == "ceiling" ? 180 : 0);
      const bool centre = std::string_view(row.zone) == "centre";
      // Exactly one of the two rings shows, depending on whether the saw stands in the centre or
      // on a surface.
      EXPECT_EQ(upright.Child("circle_progressor").IsActive(), centre);
      EXPECT_EQ(saw.Child("circle_progressor_wall").IsActive(), !centre);
    }
  }
}

TEST_F(SawTest, CutsOncePerDelayUntilItHangsLooseAndStained) {
  Saw& saw = Place(SAW, "centre", {4, 0}).Get<Saw>();
  const BloodStages& stain = *saw.object().GetAllBelow<BloodStages>().front();
  Run("play\nmove-dummy 4 2.2\nuntil hits.10 > 0 within 2\nframes 4");
  // Four frames after the first cut the dummy may still touch the blade, but the delay allows no
  // second hit yet.
  EXPECT_EQ(Hits(SAW), saw.GetDamage());
  EXPECT_EQ(stain.stage(), 0);

  // The limit of 20 drops ends the loop if the saw stops cutting before it is spent.
  for (int drop = 0; drop < 20 && saw.HaveAmmo(); ++drop) Run("move-dummy 4 1\npush-dummy 0 0\nseconds 0.5");
  // One more drop on the spent saw must add nothing to the damage. The six seconds also let the
  // blade slow down.
  Run("move-dummy 4 1\nseconds 6");
  EXPECT_EQ(Hits(SAW), saw.GetDamage() * static_cast<float>(saw.maxAmmo()));
  EXPECT_EQ(stain.stage(), stain.count() - 1);
  EXPECT_LT(std::abs(saw.rigidbody().AngularVelocity()), 60);
  // Though it hangs loose, the blade stays on its axle.
  EXPECT_LT(Distance(saw.rigidbody().Position(), {4, 0}), 0.05f);
  Run("stop");
  EXPECT_EQ(stain.stage(), BloodStages::CLEAN);
}

// A part that lies on the spinning blade is cut again each time the delay has passed, not only as it comes on.
TEST_F(SawTest, CutsAPartLyingOnItEachTimeTheDelayHasPassed) {
  Saw& saw = Place(SAW, "centre", {4, 0}).Get<Saw>();
  PlayWithDummyHeldAt({4, 3});
  Run("seconds 0.5");
  // The dummy stays held, so its parts come onto the blade just once; three cuts in two seconds
  // need the same contact to count again.
  Dummy().SetPosition({4, 1.4f});
  Run("seconds 2");
  EXPECT_GE(Hits(SAW), 3 * saw.GetDamage());
}

// The stand has two stages: the second from the moment that half the charges are spent.
TEST_F(SawTest, TheDungeonStandStainsByWholeSharesOfTheChargesSpent) {
  Saw& saw = Place(SAW_DUNGEON, "centre", {4, 0}).Get<Saw>();
  const BloodStages& stand = saw.Child("no_rotation/stand/blood").Get<BloodStages>();
  ASSERT_EQ(stand.count(), 2);
  Run("play");
  // The loop drops the dummy every 15 frames but checks in every frame, so the change of stage is
  // caught at the charge where it happens. The 600 frames are a limit in case the ammo stops
  // falling.
  for (int frame = 0; frame < 600 && saw.ammo() > saw.maxAmmo() / 2; ++frame) {
    if (frame % 15 == 0) Run("move-dummy 4 1\npush-dummy 0 0");
    RunFrames(1);
    if (saw.ammo() < saw.maxAmmo()) {
      // Doubling the ammo compares with half the charges without a rounded division. Of 10
      // charges, 6 left gives 12 > 10 and stage 0, while 5 left gives stage 1.
      EXPECT_EQ(stand.stage(), saw.ammo() * 2 > saw.maxAmmo() ? 0 : 1) << saw.ammo();
    }
  }
  // Holds for an even number of charges alone, since the loop stops at half of them rounded down.
  ASSERT_EQ(saw.ammo() * 2, saw.maxAmmo());
  EXPECT_EQ(stand.stage(), 1);
}

}  // namespace
}  // namespace zorvath
