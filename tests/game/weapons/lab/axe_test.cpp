/*
 * Checks the fan of axe blades, from its cuts and its turning to its breaking up, and a single axe
 * that is built by hand. The hub carries three blade children, of which the level decides how many
 * are active, and each blade keeps its own ammo, blood and fragments while the hub supplies the
 * damage and the maximum. Most tests place a hub and take references to its children, then set
 * damage or fields before play starts. Stop is expected to restore the blades for the next play.
 */
#include "game/weapons/lab/axe/axe.h"

#include <set>
#include <string>

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "game/weapons/common/blood_stages.h"
#include "game/weapons/lab/axe/axe_blade.h"
#include "game/weapons/lab/axe/axe_holder.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

// The higher levels stand at y = -2 and the first at -2.8, and the dummy is held about two units
// above the hub in each case.
INSTANTIATE_TEST_SUITE_P(
    Axe, PlacedWeapon,
    testing::Values(WeaponCase{.type = AXE, .zone = "centre", .at = {5, -2.8f}, .dummy = Vec2{5, -1}},
                    WeaponCase{.type = AXE, .level = 2, .zone = "centre", .at = {5, -2}, .dummy = Vec2{5, 0}},
                    WeaponCase{.type = AXE, .level = 3, .zone = "centre", .at = {5, -2}, .dummy = Vec2{5, 0}}));

using AxeTest = WeaponTest;

// At level 2 two blades are active, half a turn apart, and the third child exists but is switched
// off.
TEST_F(AxeTest, EachBladeCutsUntilItShattersAndTheFanStopsWithTheLast) {
  BaseWeapon& hub = Place(AXE, "centre", {5, 0}, 2);
  const Animator& fan = hub.Child("axe_fan_holder/axe_fan").Get<Animator>();
  const auto& first = hub.Child("axeBlade1").Get<AxeBlade>();
  const auto& second = hub.Child("axeBlade2").Get<AxeBlade>();
  const auto& blood = first.Child("axe_blade/blood").Get<BloodStages>();
  EXPECT_FALSE(hub.Child("axeBlade3").IsActive());
  EXPECT_FLOAT_EQ(second.object().Angle() - first.object().Angle(), 180);

  hub.SetDamage(10);
  PlayWithDummyHeldAt({6.3f, 0});
  // Waits for either blade, as it is not fixed which one breaks first. The fan must still run at
  // that moment, because it may stop only when both are out of ammo.
  RunUntil([&] { return !first.HaveAmmo() || !second.HaveAmmo(); }, "a blade to break");
  EXPECT_TRUE(fan.GetBool("play_mode"));
  RunUntil([&] { return !fan.GetBool("play_mode"); }, "the fan to stop");
  // Both blades spend their full ammo at 10 a hit; with an ammo of 4, for example, the total would
  // be 80. A blade that went on cutting after it shattered would push it higher.
  EXPECT_EQ(Hits(AXE), 2 * static_cast<float>(hub.maxAmmo()) * hub.GetDamage());
  // Using up the ammo must take the blood to its last stage, which is count() - 1 as stages count
  // from 0. Stop then brings back the CLEAN stage and the full ammo.
  EXPECT_EQ(blood.stage(), blood.count() - 1);

  Run("stop");
  EXPECT_TRUE(blood.object().IsActive());
  EXPECT_EQ(blood.stage(), BloodStages::CLEAN);
  EXPECT_EQ(first.ammo(), hub.maxAmmo());
}

// A shattered blade's fragments go one by one, each after its own wait counted in physics steps.
TEST_F(AxeTest, TheFragmentsOfABrokenBladeGoOneAtATime) {
  BaseWeapon& hub = Place(AXE, "centre", {5, 0});
  auto& blade = hub.Child("axeBlade1").Get<AxeBlade>();
  Fields fields;
  blade.Declare(fields);
  // Loads the two limits through the blade's declared fields. With both at 0.1 s the wait is the
  // same for each fragment, which makes the exact spacing below possible.
  fields.Load(Node::Parse("{m_timeToDeleteMin: 0.1, m_timeToDeleteMax: 0.1}", "test.yaml"), &blade.object());
  Run("play\nstop");
  hub.SetDamage(10);
  PlayWithDummyHeldAt({6.3f, 0});
  RunUntil([&] { return !blade.HaveAmmo(); }, "the blade to break");
  const Object& broken = blade.Child("broken_blade(Clone)");
  // Leaves out fragments that are already doomed, even if they are still listed among the
  // children.
  const auto left = [&] {
    return std::ranges::count_if(broken.Children(), [](auto* bit) { return !bit->IsDoomed(); });
  };
  std::vector<int> gone;
  // Notes the frame whenever the number has gone down since the frame before. Two fragments lost
  // in one frame would give a single entry, so the five entries expected below also show that no
  // two went together. The limit of ten entries only bounds the list.
  for (auto count = left(); count > 0 && gone.size() < 10; RunFrames(1)) {
    if (left() < count) gone.push_back(static_cast<int>(Number("frame")));
    count = left();
  }
  ASSERT_EQ(gone.size(), 5);
  // Five steps of 0.02 s are three frames.
  for (std::size_t i = 1; i < gone.size(); ++i) EXPECT_EQ(gone[i] - gone[i - 1], 3) << i;
}

// Each play a blade takes one of its three ways of getting bloody.
TEST_F(AxeTest, ABladeIsStainedOneOfThreeWaysInEachPlay) {
  const BaseWeapon& hub = Place(AXE, "centre", {5, 0});
  auto& blood = hub.Child("axeBlade1/axe_blade/blood").Get<BloodStages>();
  std::set<std::string> first, last;
  for (int play = 0; play < 12; ++play) {
    Run("play\nframes 1");
    // The play before ended on the last stage, so this also checks that a new play starts without
    // its blood.
    EXPECT_EQ(blood.stage(), BloodStages::CLEAN);
    // The stages are shown by hand, so no cut is needed to see the pictures. The sets drop
    // repeats: over the twelve plays they keep just the different images of the first and last
    // stage, three of each.
    blood.Show(0);
    first.insert(blood.Get<Sprite>().GetImage().Name());
    blood.Show(blood.count() - 1);
    last.insert(blood.Get<Sprite>().GetImage().Name());
    Run("stop");
  }
  EXPECT_EQ(first, (std::set<std::string>{"blood0_sap", "bloodSpray0_sap", "bloodTip0_sap"}));
  EXPECT_EQ(last.size(), 3);
}

TEST_F(AxeTest, AReversedFanComesBackReversedWithItsRoom) {
  Run("place 9 centre 5 0 1\nmenu\nmode 2\nplay\nframes 2");
  const auto& hub = Object::Named("axe(Clone)").Get<AxeHolder>();
  EXPECT_TRUE(hub.Clockwise());
  // A negative angular velocity is the clockwise turn, so the blade's body has to agree with the
  // flag on the holder.
  EXPECT_LT(hub.Child("axeBlade1").Get<Body>().AngularVelocity(), 0);
}

// The arrow, the fan and every blade are told the way it turns, and their pictures follow.
TEST_F(AxeTest, ReversingTellsTheArrowTheFanAndTheBladesTheWayItTurns) {
  auto& hub = Place(AXE, "centre", {5, 0}, 3).Get<AxeHolder>();
  const Animator& arrow = hub.Child("rotation_direction").Get<Animator>();
  // This is the animator on the holder, which knows the direction; the one that knows whether the
  // fan runs sits on its child axe_fan.
  const Animator& fan = hub.Child("axe_fan_holder").Get<Animator>();
  // The hub starts counter-clockwise, so the first change gives true and the second returns it to
  // false. The fan's flag has the opposite sense to those of the arrow and the blades. The arrow
  // and the fan are mirrored in x, but a blade's picture in y.
  for (const bool clockwise : {true, false}) {
    hub.ChangeDirrection();
    RunFrames(2);
    EXPECT_EQ(arrow.GetBool("clockwise"), clockwise);
    EXPECT_EQ(fan.GetBool("counter_clockwise"), !clockwise);
    EXPECT_EQ(arrow.object().LocalScale().x, clockwise ? -1 : 1);
    EXPECT_EQ(fan.object().LocalScale().x, clockwise ? -1 : 1);
    for (const char* blade : {"axeBlade1", "axeBlade2", "axeBlade3"}) {
      const Object& picture = hub.Child(blade).Child("axe_blade");
      EXPECT_EQ(picture.Get<Animator>().GetBool("clockwise"), clockwise) << blade;
      EXPECT_EQ(picture.LocalScale().y, clockwise ? -1 : 1) << blade;
    }
  }
}

TEST_F(AxeTest, TheSingleAxeIsGoneWithItsLastTouch) {
  Run("play");
  Object& axe = Object::Create("axe");
  axe.SetPosition({0, -3});
  // A kinematic body is not pulled down by gravity, so the axe stays at the height where it was
  // put.
  axe.Add<Body>().SetKinematic(true);
  axe.Add<BoxCollider>().SetSize({3, 0.2f});
  axe.Add<Axe>().SetDamage(50);
  Run("seconds 2");
  // Exactly 50 means a single hit, since a second one would make it 100. The axe must also have
  // switched itself off by then.
  EXPECT_EQ(Number("hits.0"), 50);
  EXPECT_FALSE(axe.IsActive());
}

}  // namespace
}  // namespace zorvath
