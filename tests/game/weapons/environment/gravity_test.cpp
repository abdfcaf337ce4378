/*
 * Runs the gravity selector and the zero-gravity device in a live game and checks where world
 * gravity points as time passes. ExpectAfter first moves the clock on and then compares, so the
 * seconds of successive calls add up. Two checks close together, one before and one after a limit,
 * bracket how long an effect lasts. The devices are set off directly through On and Trigger, and
 * by taps in the last test.
 */
#include "engine/content/content.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/core/game.h"
#include "game/grid/placement_grid.h"
#include "game/ragdoll/ragdoll.h"
#include "game/weapons/environment/gravity/gravity_effect.h"
#include "game/weapons/environment/gravity/gravity_selector.h"
#include "game/weapons/environment/gravity/zero_g_effect.h"
#include "game/weapons/environment/gravity/zero_gravity.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(
    GravityDevices, PlacedWeapon,
    testing::Values(WeaponCase{.type = GRAVITY_SELECTOR, .zone = "centre", .at = {0, -2}, .acts = "gravity.y > 0"},
                    WeaponCase{.type = ZERO_GRAVITY, .zone = "centre", .at = {0, -2}, .acts = "gravity.y == 0"}));

constexpr Vec2 DOWN{0, -9.8f}, UP{0, 9.8f}, LEFT{-9.8f, 0}, NONE{0, 0};

class GravityDeviceTest : public WeaponTest {
 protected:
  void ExpectAfter(float seconds, Vec2 gravity) {
    RunSeconds(seconds);
    EXPECT_LT(Distance(Physics::Gravity(), gravity), 1e-3f) << "in frame " << Time::Frame();
  }
  static GravitySelector& Selector(std::size_t index) {
    return *PlacementGrid::instance().WeaponsOf<GravitySelector>().at(index);
  }
};

TEST_F(GravityDeviceTest, ASelectorHoldsForFiveSecondsUnlessALaterOneTakesOver) {
  Run("place 40 centre -5 0\nplace 40 centre 5 0 3\nmenu\nmode 2");
  PlayWithDummyHeldAt({0, 0});
  // The checks fall at 4.8 s and 5.2 s, on either side of the five-second limit. The On at 5.2 s
  // does nothing, yet the one a second later works, so a spent selector needs a pause before it
  // can start again.
  Selector(0).On();
  ExpectAfter(4.8f, UP);
  ExpectAfter(0.4f, DOWN);
  Selector(0).On();
  ExpectAfter(1, DOWN);

  Selector(0).On();
  ExpectAfter(2, UP);
  // This starts 2 s into the first field and is next checked 6.8 s after that field began. The
  // first selector's end at 5 s must not cut the newer field short.
  Selector(1).On();
  ExpectAfter(4.8f, LEFT);
  EXPECT_TRUE(GravityEffect::instance().IsInGravityEffect());
  ExpectAfter(0.4f, DOWN);
  EXPECT_FALSE(GravityEffect::instance().IsInGravityEffect());
}

TEST_F(GravityDeviceTest, ZeroGravityLastsEightSecondsForEachCharge) {
  auto& device = Place(ZERO_GRAVITY, "centre", {5, 0}, 2).Get<ZeroGravity>();
  PlayWithDummyHeldAt({0, 0});
  RunFrames(2);
  for (int charge = 0; charge < 6; ++charge) {
    device.Trigger(Dummy().mainBody());
    ExpectAfter(7.8f, NONE);
    // A trigger during the field must not extend it: counted afresh from 7.8 s, weightlessness
    // would still hold at the 8.2 s check.
    device.Trigger(Dummy().mainBody());
    EXPECT_TRUE(Dummy().GetInZeroG() && ZeroGEffect::instance().IsPlaying());
    ExpectAfter(0.4f, DOWN);
    EXPECT_FALSE(Dummy().GetInZeroG() || ZeroGEffect::instance().IsPlaying());
  }
  // Six charges are spent by now, so a seventh trigger leaves gravity as it is.
  device.Trigger(Dummy().mainBody());
  ExpectAfter(0.1f, DOWN);
}

TEST_F(GravityDeviceTest, TheTwoKindsTakeOverFromEachOther) {
  auto& device = Place(ZERO_GRAVITY, "centre", {5, 0}).Get<ZeroGravity>();
  Place(GRAVITY_SELECTOR, "centre", {-5, 0});
  PlayWithDummyHeldAt({0, 0});
  RunFrames(2);
  device.Trigger(Dummy().mainBody());
  ExpectAfter(1, NONE);
  Selector(0).On();
  EXPECT_FALSE(Dummy().GetInZeroG());
  ExpectAfter(4, UP);
  // With the 1 s and 4 s above, this makes 8.5 s since the trigger, past the eight that a charge
  // lasts.
  RunSeconds(3.5f);  // the first field runs out, and the device can start again
  device.Trigger(Dummy().mainBody());
  EXPECT_FALSE(GravityEffect::instance().IsInGravityEffect());
  ExpectAfter(2, NONE);
  Run("stop");
  ExpectAfter(0, DOWN);
  EXPECT_FALSE(ZeroGEffect::instance().IsPlaying());
}

TEST_F(GravityDeviceTest, AnAffectedBodyGetsItsGravityScaleBackAfterWeightlessness) {
  Content::instance().Define("test/drifter.yaml", "Body: {gravityScale: 0.5}\nZeroGAffected: {}");
  Body& body = Template("test/drifter").Instantiate().Get<Body>();
  RunFrames(1);
  Game::instance().ZeroG();
  // With the scale zeroed by hand, the 0.5 expected below can come only from a value remembered
  // when weightlessness began.
  body.SetGravityScale(0);
  Game::instance().ReduceZeroG();
  EXPECT_EQ(body.GravityScale(), 0.5f);
}

TEST_F(GravityDeviceTest, OnlyInTheHandModeATouchSetsThemOff) {
  for (const int mode : {2, 5}) {
    Run(Format("menu\nmode {}\nmoney 1000\nplace 40 centre -5 0\nplace 29 centre 5 0\nplay\nframes 3\ntap -5 0", mode));
    ExpectAfter(0.1f, mode == 5 ? UP : DOWN);
    Run("tap 5 0");
    ExpectAfter(0.1f, mode == 5 ? NONE : DOWN);
  }
  Run("menu");
  ExpectAfter(0, DOWN);
}

}  // namespace
}  // namespace zorvath
