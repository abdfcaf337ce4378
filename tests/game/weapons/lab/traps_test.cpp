// The spikes, the stake and the thumbtacks.

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "game/achievements/lab_hooks.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/blood_stages.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/lab/spikes/spikes.h"
#include "game/weapons/lab/stake/stake.h"
#include "game/weapons/lab/thumbtack/thumbtack_holder.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

// The thumbtack case sets its own acts condition because tacks do no damage that could show them
// at work.
INSTANTIATE_TEST_SUITE_P(
    Traps, PlacedWeapon,
    testing::Values(
        WeaponCase{.type = SPICKE, .zone = "ceiling", .at = {4, 4}, .dummy = Vec2{4, 2.9f}},
        WeaponCase{.type = SPICKE, .level = 2, .zone = "floor", .at = {0, -4.55f}},
        WeaponCase{.type = SPICKE, .level = 2, .zone = "right", .at = {9.6f, 0}, .dummy = Vec2{8.7f, 1}},
        WeaponCase{.type = STAKE, .zone = "left", .at = {-9.6f, -1}, .dummy = Vec2{-8, 1}},
        WeaponCase{.type = STAKE, .zone = "ceiling", .at = {4, 4}, .dummy = Vec2{4, 2}},
        WeaponCase{.type = STAKE, .level = 2, .zone = "floor", .at = {0, -4.55f}},
        WeaponCase{.type = THUMBTACK, .zone = "centre", .at = {4, 2}, .dummy = Vec2{4, -2}, .acts = "state == play"}));

class TrapTest : public WeaponTest {
 protected:
  // A part counts as pinned when its body is frozen in some way or when its drag is above 100, so
  // a count of zero means that neither hold was left behind.
  static long PinnedParts() {
    return std::ranges::count_if(Dummy().allPart(), [](const auto& part) {
      return part->rigidbody().Frozen() != Freeze::none || part->rigidbody().Drag() > 100;
    });
  }
};

TEST_F(TrapTest, SpikesHoldThreeSecondsPauseForOneAndAreThenSpent) {
  Spikes& spikes = Place(SPICKE, "left", {-9.6f, 0}, 2).Get<Spikes>();
  // At 2.8 s the three-second hold is nearly over.
  Run("play\nframes 2\nmove-dummy -8.7 0\nseconds 2.8");
  EXPECT_TRUE(spikes.showed() && Dummy().m_isOnSpikes && Dummy().IsHangInWeapoin(spikes));
  EXPECT_GT(PinnedParts(), 1);
  EXPECT_NEAR(Number("dummy.y"), 0, 0.4);
  // The damage exceeds one hit for every charge spent, so charges and hits do not go one to one.
  EXPECT_GT(Hits(SPICKE), spikes.GetDamage() * static_cast<float>(spikes.maxAmmo() - spikes.ammo()));

  // The hold ends at about 3 s, and at 3.8 s the spikes are still in their pause. The next look,
  // at about 4.2 s, finds them out again.
  Run("seconds 0.4\nmove-dummy -8.7 2\nseconds 0.6");
  EXPECT_FALSE(spikes.showed() || Dummy().m_isOnSpikes || Dummy().isHanging());
  EXPECT_EQ(PinnedParts(), 0);

  Run("move-dummy -8.7 0.5\npush-dummy 0 0\nseconds 0.4");
  EXPECT_TRUE(spikes.showed());
  // Four seconds outlast a second hold, after which the spikes stay hidden and a touch no longer
  // pins.
  Run("seconds 4");
  EXPECT_EQ(spikes.GetState(), BaseWeapon::S_HIDEN);
  Run("move-dummy -8.7 0\nframes 3");
  EXPECT_EQ(PinnedParts(), 0);
}

// Each jab spends its charge before the stain is chosen, and gives it back after.
TEST_F(TrapTest, SpikesStainDeeperAtTheJabThatLeavesThemUnderSevenTenths) {
  Spikes& spikes = Place(SPICKE, "left", {-9.6f, 0}, 2).Get<Spikes>();
  const BloodStages& stain = *spikes.object().GetAllBelow<BloodStages>().front();
  Run("play\nframes 2\nmove-dummy -8.7 0");
  // Three jabs down to 9 mean 12 charges at the start. The third leaves 9/12 = 0.75, still the
  // first stain; the next leaves 8/12 = 0.67, under seven tenths.
  RunUntil([&] { return spikes.ammo() == 9; }, "three jabs");
  EXPECT_EQ(stain.stage(), 0);
  RunUntil([&] { return spikes.ammo() == 8; }, "the jab at nine charges");
  EXPECT_EQ(stain.stage(), 1);
}

TEST_F(TrapTest, SpikesGoInAsSoonAsTheLastPartHasLeft) {
  Spikes& spikes = Place(SPICKE, "ceiling", {4, 4}).Get<Spikes>();
  Run("play\nframes 2\nmove-dummy 4 2.9\nframes 3");
  ASSERT_TRUE(spikes.showed());
  // Three frames are far less than the hold, so the spikes go in because the parts have left and
  // not because time ran out.
  Run("move-dummy 4 -1\nframes 3");
  EXPECT_FALSE(spikes.showed());
  EXPECT_EQ(PinnedParts(), 0);
}

// Parts that arrive within a tenth of a second are one strike; one that comes later is the next.
TEST_F(TrapTest, SpikesCountAStrikeAtTheFirstArrivalAndThenOnlyEveryFewArrivals) {
  Spikes& spikes = Place(SPICKE, "ceiling", {4, 4}).Get<Spikes>();
  AchievementRule& strikes = AchievementRule::Of(Achievement99::NUMBER);
  Run("play\nframes 2");
  // Starting the rule here leaves out whatever happened while the play began.
  strikes.Init();
  PartSensor& sensor = spikes.Child("sensor").Get<PartSensor>();
  // However long the parts are apart, each arrival spends a frame's time of the spacing.
  for (const int type : {T_HEAD, T_ARM_L_1, T_ARM_R_1, T_LEG_L_1, T_LEG_R_1, T_ARM_L_0}) {
    // Firing the sensor's event directly fixes which part arrives and when, which a falling body
    // would not.
    sensor.entered.Fire(*Dummy().GetPartByType(type));
    Run("seconds 0.2");
  }
  // Of six arrivals the first counts at once, and just one of the five after it counts as well.
  EXPECT_EQ(strikes.Poll({0, Time::Now()}), 2);
}

TEST_F(TrapTest, BothLetGoWhenAFinishingSceneSendsThemBackToBuilding) {
  BaseWeapon& spikes = Place(SPICKE, "left", {-9.6f, 0}, 2);
  Stake& stake = Place(STAKE, "right", {9.6f, 0}).Get<Stake>();
  Run("play\nframes 2\nmove-dummy -8.7 0\nseconds 0.5");
  ASSERT_GT(PinnedParts(), 0);
  // The play is still running, so the weapon has to free the parts and clear the dummy's flags by
  // itself, without the help of a stop.
  spikes.BuildingMode();
  EXPECT_EQ(PinnedParts(), 0);
  EXPECT_FALSE(Dummy().m_isOnSpikes || Dummy().isHanging());

  Run("move-dummy 8 0\nseconds 0.4");
  ASSERT_TRUE(stake.onStake());
  stake.BuildingMode();
  EXPECT_FALSE(stake.onStake() || Dummy().m_isOnStake || Dummy().isHanging());
  Run("seconds 1");
  // A part still fixed in place would keep the dummy from falling this far.
  EXPECT_LT(Number("dummy.y"), -2);
}

TEST_F(TrapTest, AStakeWaitsForTheChestAndCarriesItForAMoment) {
  Stake& stake = Place(STAKE, "right", {9.6f, 0}).Get<Stake>();
  // At this height the legs are level with the stake and the chest is above it, so half a second
  // of contact must not set it off.
  PlayWithDummyHeldAt({8, 1.2f});
  Run("seconds 0.5");
  EXPECT_EQ(Hits(STAKE), 0) << "legs set it off";

  // Released, the dummy sinks until its chest reaches the stake.
  Dummy().UnfreezAllPartsPos();
  Run("until hits.17 > 0 within 2\nseconds 0.9");
  EXPECT_TRUE(stake.onStake() && Dummy().m_isOnStake);
  EXPECT_NEAR(Dummy().GetPos().y, stake.GetCenterPos().y, 0.05f);
  EXPECT_LT(Number("dummy.gap"), 0.05);
  // Still held 0.9 s after the hit and free at 1.5 s: the carrying ends between the two.
  Run("seconds 0.6");
  EXPECT_FALSE(stake.onStake() || Dummy().isHanging());
  Run("seconds 2");
  // Two seconds after letting go there is still a single hit, so the stake does not strike again.
  EXPECT_EQ(Hits(STAKE), stake.GetDamage());
}

TEST_F(TrapTest, FiveThumbtacksFallAndStickHarmlesslyToWhatTheyTouch) {
  const auto& over = Place(THUMBTACK, "centre", {4, 2}).Get<ThumbtackHolder>();
  // Stands eight units from the dummy as a control: its tacks fall too but must not end up on the
  // body.
  const auto& aside = Place(THUMBTACK, "centre", {-4, 2}).Get<ThumbtackHolder>();
  // A stuck tack becomes a child of what it touched, so the parent's tag tells whether that was
  // the dummy.
  const auto stuck = [](const auto& tack) { return tack->Parent()->HasTag("Player"); };
  PlayWithDummyHeldAt({4, -1});
  Run("seconds 3");
  EXPECT_EQ(over.thumbtacks().size(), 5u);
  EXPECT_TRUE(std::ranges::any_of(over.thumbtacks(), stuck));
  EXPECT_TRUE(std::ranges::none_of(aside.thumbtacks(), stuck));
  EXPECT_EQ(Number("damage"), 0);
}

}  // namespace
}  // namespace zorvath
