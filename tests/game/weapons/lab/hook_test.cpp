/*
 * Drops the dummy beside a hook again and again and follows the catch through both sides: the
 * hook's state and ammo, and the ragdoll's own record of what holds it. Timing carries the main
 * case, as each wait stops just before or just after a change is due. The other cases call the
 * catch directly or prepare the ragdoll first, to separate the stain, a rival weapon and a dead
 * part from the physics of a fall.
 */
#include "game/weapons/lab/hook/hook.h"

#include "engine/physics/body.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/blood_stages.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Hook, PlacedWeapon,
    testing::Values(WeaponCase{.type = HOOK, .zone = "centre", .at = {0, -3.5f}},
                    WeaponCase{.type = HOOK, .level = 2, .zone = "centre", .at = {4, 3}, .dummy = Vec2{4.5f, 2.5f}},
                    WeaponCase{.type = HOOK_STATIC, .zone = "centre", .at = {0, -2}},
                    WeaponCase{.type = HOOK_STATIC, .level = 2, .zone = "centre", .at = {0, -2}}));

class HookTest : public WeaponTest {
 protected:
  static bool AnyPartHooked() { return std::ranges::any_of(Dummy().allPart(), &RagdollPart::m_hooked); }
  // Measures from the hook's body and not from where it was placed, because the body moves on its
  // chain. The two frames let the contact be handled before the caller looks.
  void DropDummyOn(Hook& hook) {
    Dummy().SetPosition(hook.rigidbody().Position() + Vec2(0.55f, 0));
    Run("push-dummy 0 0\nframes 2");
  }
};

TEST_F(HookTest, HoldsTwoSecondsRestsFourAndBreaksAfterItsLastHold) {
  Hook& hook = Place(HOOK, "centre", {4, 1}).Get<Hook>();
  Run("play\nframes 2");
  // The charge is gone while the dummy still hangs, so with 3 charges the loop expects 2, 1 and 0.
  for (int left = hook.maxAmmo() - 1; left >= 0; --left) {
    DropDummyOn(hook);
    Run("seconds 1.8");
    EXPECT_TRUE(hook.isHooking() && Dummy().isOnHook() && Dummy().IsHangInWeapoin(hook) && AnyPartHooked());
    EXPECT_GT(Number("dummy.y"), -0.5);
    EXPECT_GT(hook.rigidbody().Position().y, 0.9f) << "the chain stretches";
    EXPECT_EQ(hook.ammo(), left);
    // About 1.8 s after the catch the hold still lasts; 0.3 s more takes it past two seconds.
    Run("seconds 0.3");
    EXPECT_FALSE(hook.isHooking() || Dummy().isOnHook() || Dummy().isHanging() || AnyPartHooked());

    // This drop comes about 5.6 s after the catch, inside the rest that ends at 6 s. The half
    // second away from the hook then completes the rest before the next round.
    Run("seconds 3.5");
    DropDummyOn(hook);
    EXPECT_FALSE(hook.isHooking());
    Run("move-dummy -4 -2\nseconds 0.5");
  }
  EXPECT_TRUE(hook.isDestroy());
  DropDummyOn(hook);
  EXPECT_FALSE(AnyPartHooked());
  // A hold is worth about 7.5 hits. With 3 charges that makes 22.5, and two hits of error are
  // allowed over the whole run.
  EXPECT_NEAR(Hits(HOOK), hook.GetDamage() * 7.5 * hook.maxAmmo(), hook.GetDamage() * 2);
}

// Each living part caught is half a stage of blood, rounded up: the first catch already shows the second stain.
TEST_F(HookTest, EachPairOfCatchesDeepensTheStainFromTheSecondStage) {
  Hook& hook = Place(HOOK_STATIC, "centre", {4, 1}).Get<Hook>();
  const BloodStages& stain = *hook.object().GetAllBelow<BloodStages>().front();
  Run("play\nframes 2");
  // Half of five rounds up to 3, yet the fifth catch is expected to stay at stage 2.
  const int expected[] = {1, 1, 2, 2, 2};
  const PartType caught[] = {T_BODY_0, T_ARM_L_1, T_ARM_R_1, T_LEG_L_1, T_LEG_R_1};
  for (std::size_t i = 0; i < std::size(caught); ++i) {
    hook.HookRagdoll(*Dummy().GetPartByType(caught[i]));
    EXPECT_EQ(stain.stage(), expected[i]) << "after " << i + 1 << " catches";
  }
}

TEST_F(HookTest, CatchesNothingFromAnotherWeaponAndSpendsNothingOnADeadPart) {
  Hook& hook = Place(HOOK_STATIC, "centre", {4, 1}).Get<Hook>();
  BaseWeapon& other = Place(STAKE, "left", {-9.6f, 3});
  Run("play\nframes 2");
  Dummy().AddHoldingWeapon(other);
  DropDummyOn(hook);
  EXPECT_FALSE(AnyPartHooked());

  // The dummy is taken away before the other weapon lets go, or the hook could catch it at that
  // moment.
  Run("move-dummy -4 -2\nframes 2");
  Dummy().RemoveHoldingWeapon(other);
  RagdollPart& arm = *Dummy().GetPartByType(T_ARM_L_1);
  arm.SetDead(HOOK_STATIC, false);
  arm.object().SetPosition({4.5f, 1});
  Run("seconds 1");
  // The dead arm has not fallen away after a second, so it is held, though the hook neither
  // reports a catch nor spends a charge.
  EXPECT_LT(Distance(arm.Position(), {4.5f, 1}), 0.5f);
  EXPECT_FALSE(hook.isHooking());
  EXPECT_EQ(hook.ammo(), hook.maxAmmo());
}

}  // namespace
}  // namespace zorvath
