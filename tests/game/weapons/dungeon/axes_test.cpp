/*
 * Runs a rotor whose axes cut by speed, come loose when their hits are spent, stick in walls and
 * pass through teleports. Most tests start with PlayARotor, then call DealDamage, the blade's
 * contact callbacks or Teleportable directly instead of waiting for a collision. An axe thus goes
 * from spinning on the hub to loose, then to stuck, and a stop puts it back on the hub.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/achievements/mechanisms.h"
#include "game/core/game.h"
#include "game/grid/circle_progressor.h"
#include "game/ragdoll/camera/mask_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/dungeon/axes/dungeon_axe.h"
#include "game/weapons/environment/teleport/teleportable.h"
#include "support/engine_test.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(
    BattleAxes, PlacedWeapon,
    testing::Values(WeaponCase{.type = M_AXE, .zone = "centre", .at = {-4, -2}, .dummy = Vec2(-4, 1)},
                    WeaponCase{.type = M_AXE, .level = 2, .zone = "centre", .at = {4, -2}, .dummy = Vec2(4, 1)}));

class BattleAxesTest : public WeaponTest {
 protected:
  // The members are references, so unpacking the struct gives the live objects and not copies.
  struct InPlay {
    BaseWeapon& rotor;
    m_Axe& axe;
    RagdollPart& chest;
  };

  // A rotor on the left, half a second into play with the dummy held beyond its reach.
  InPlay PlayARotor() {
    BaseWeapon& rotor = Place(M_AXE, "centre", {-4, 0});
    auto& axe = rotor.Child("hub/axe_1").Get<m_Axe>();
    PlayWithDummyHeldAt({7, 0});
    RunSeconds(0.5f);
    return {rotor, axe, Game::instance().GetRagdoll()->mainBody()};
  }
};

TEST_F(BattleAxesTest, CutsByItsSpeedFliesOffWhenSpentSticksInAWallAndIsBackAfterTheStop) {
  auto [rotor, axe, chest] = PlayARotor();
  // A speed of 8.5 is worth half of the rotor's damage.
  axe.DealDamage(chest, 8.5f);
  EXPECT_EQ(Hits(M_AXE), rotor.GetDamage() / 2);

  // Counting starts at 1 because the cut above was the first hit. The axe must hold until the last
  // of maxAmmo hits.
  for (int hit = 1; hit < rotor.maxAmmo(); ++hit) {
    EXPECT_FALSE(axe.IsBroken());
    axe.DealDamage(chest, 1);
  }
  EXPECT_TRUE(axe.IsBroken());
  EXPECT_EQ(axe.ammo(), 3);
  // The count is taken before the flight, so a rise shows that the masks were made anew for the
  // stuck axe.
  const int masks = MaskManager::instance().generations();
  RunUntil([&] { return axe.IsStuck(); }, "the wall");
  EXPECT_EQ(rotor.Child("hub/ring1").Get<CircleProgressor>().share(), 0);
  // The mask covers what of the blade lies past the wall's face, where the crack is.
  const Object& mask = axe.Child("mask");
  EXPECT_TRUE(mask.IsActive());
  EXPECT_GT(MaskManager::instance().generations(), masks);
  EXPECT_NEAR(Length(mask.Right() - axe.dirToClosestWall()), 0, 1e-4f);
  const Vec2 crack = axe.Child("mask/wall_break").Position();
  // The distance from the crack to the nearest face, with the side walls at x = 9.35 and -9.35,
  // the ceiling at y = 3.8 and the floor at y = -4.3. A crack at (9.2, 0) gives min(0.15, 3.8,
  // 4.3) = 0.15, which passes.
  const float faceOffset = std::min({9.35f - std::abs(crack.x), 3.8f - crack.y, crack.y + 4.3f});
  EXPECT_LT(std::abs(faceOffset), 0.25f) << "the crack is on the wall's face";

  Run("stop");
  EXPECT_LT(Distance(axe.Position(), rotor.GetCenterPos()), 1e-3f);
  EXPECT_EQ(axe.object().LocalAngle(), 0);
  EXPECT_TRUE(axe.Child("weight").IsActive());
  EXPECT_FALSE(axe.Child("mask").IsActive());
}

// A loose axe sticks in a wall as a blade strikes it; a touch that only goes on, such as one that began at a teleport's
// mouth, leaves it loose.
TEST_F(BattleAxesTest, ALooseAxeSticksWhereABladeStrikesAWall) {
  auto [rotor, axe, chest] = PlayARotor();
  for (int hit = 0; hit < rotor.maxAmmo(); ++hit) axe.DealDamage(chest, 1);
  ASSERT_TRUE(axe.IsBroken());
  Component& blade = axe.Child("blade_1").Get<mAxeBlade>();
  // The same contact goes to both callbacks, so whether the touch is new or goes on is all that
  // differs.
  const Contact touch{
      blade.Get<Collider>(), *Object::Named("walls").GetAll<BoxCollider>().front(), axe.Position(), {1, 0}, {0, 0}};
  blade.OnContactStay(touch);
  EXPECT_FALSE(axe.IsStuck());
  blade.OnContactBegin(touch);
  EXPECT_TRUE(axe.IsStuck());
}

TEST_F(BattleAxesTest, TheMaskOfAFlyingAxeTurnsTowardTheNearestWall) {
  BaseWeapon& rotor = Place(M_AXE, "centre", {-4, 0});
  auto& axe = rotor.Child("hub/axe_1").Get<m_Axe>();
  const Object& mask = axe.Child("mask");
  const Object& crack = axe.Child("mask/wall_break");
  // The helper's offset on the axe is subtracted from each wanted point below. As the axe is posed
  // at angle 0, this puts the helper exactly on that point.
  const Vec2 helperOnAxe = axe.Child("mask_helper").LocalPosition();
  struct Case {
    Vec2 helper, wall;
    float crack;
  };
  // Each row gives the helper's place, the direction of the wall expected for it and the crack's
  // offset along the mask: 0.28 for the right wall and the floor, 0.3 for the left wall and the
  // ceiling. The middle of the room goes to the floor.
  for (const Case& c : {Case{{8, 0}, {1, 0}, 0.28f}, Case{{-8, 1}, {-1, 0}, 0.3f}, Case{{2, 3.5f}, {0, 1}, 0.3f},
                        Case{{-2, -4}, {0, -1}, 0.28f}, Case{{0, 0}, {0, -1}, 0.28f}}) {
    axe.object().SetPose(c.helper - helperOnAxe, 0);
    axe.UpdateMask();
    EXPECT_EQ(axe.dirToClosestWall(), c.wall) << c.helper.x << " " << c.helper.y;
    EXPECT_NEAR(Length(mask.Right() - c.wall), 0, 1e-4f) << c.helper.x << " " << c.helper.y;
    EXPECT_FLOAT_EQ(crack.LocalPosition().x, c.crack) << c.helper.x << " " << c.helper.y;
  }
}

TEST_F(BattleAxesTest, AStrikingBladeCountsAGoblinButNeitherItNorTheDummyAtATeleportsMouth) {
  auto [rotor, axe, chest] = PlayARotor();
  Object& goblin = EngineTest::Spawn("tag: goblin\nBoxCollider: {size: [0.5, 0.5]}");
  auto& blade = axe.Child("blade_1").Get<mAxeBlade>();
  // Strikes the goblin with the axe in the given state and returns the rule's running count. A
  // blow that does not count therefore repeats the earlier number.
  const auto strike = [&](BaseWeapon::State state) {
    axe.ChangeState(state);
    blade.OnContactBegin({blade.Get<Collider>(), goblin.Get<Collider>(), axe.Position(), {0, 1}, {}});
    return AchievementRule::Of(218).Poll({});
  };
  EXPECT_EQ(strike(BaseWeapon::S_AIM), 0) << "only a blow counts";
  EXPECT_EQ(strike(BaseWeapon::S_SHOT), 1);

  while (!axe.IsBroken()) axe.DealDamage(chest, 1);
  // The mouth lies far below the room, so the blade meets it through the direct call and not by
  // moving into it.
  Object& mouth =
      EngineTest::Spawn("tag: wallsForDiscoRay\nposition: [0, -30]\nBoxCollider: {trigger: true, size: [0.2, 1.8]}");
  blade.OnTriggerEnter(mouth.Get<Collider>());
  EXPECT_TRUE(axe.IsCrossingTeleport());
  EXPECT_EQ(strike(BaseWeapon::S_SHOT), 1) << "at a teleport's mouth";
  const float health = chest.GetCurrHealth();
  // The state is set again so that the axe is ready to cut, and the contact is fast. That leaves
  // the teleport's mouth as the reason why health and ammo stay as they were.
  axe.ChangeState(BaseWeapon::S_SHOT);
  blade.OnContactBegin({blade.Get<Collider>(), chest.Get<Collider>(), chest.Position(), {0, 1}, {34, 0}});
  EXPECT_EQ(chest.GetCurrHealth(), health) << "the dummy is not cut at a mouth";
  EXPECT_EQ(axe.ammo(), 3);

  Object& entry = EngineTest::Spawn("position: [-2, 1]");
  Object& exit = EngineTest::Spawn("position: [4, -1.5]");
  Teleportable& traveller = axe.Get<Teleportable>();
  ASSERT_TRUE(traveller.Pass({entry, exit, exit.Position(), {-1, 0}}));
  EXPECT_EQ(Distance(axe.Position(), exit.Position()), 0) << "at the point it was given";
  // Passing does not end the crossing at once. Until a frame has run, the count stays at 1, and
  // the next blow makes it 2.
  EXPECT_EQ(strike(BaseWeapon::S_SHOT), 1) << "what the step found at the entry is not struck at the exit";
  Run("frames 1");
  EXPECT_FALSE(axe.IsCrossingTeleport());
  EXPECT_EQ(strike(BaseWeapon::S_SHOT), 2) << "out of the teleport";
  const Vec2 out = axe.Position();
  // The first mouth after a passage is refused once and leaves the axe in place. The same call
  // made again is accepted, so the refusal is used up by one touch.
  EXPECT_FALSE(traveller.Pass({exit, entry, entry.Position(), {1, 0}})) << "the exit's mouth, brushed on the way out";
  EXPECT_EQ(axe.Position(), out);
  EXPECT_FALSE(axe.IsStuck());
  EXPECT_TRUE(traveller.Pass({exit, entry, entry.Position(), {1, 0}})) << "the next mouth it meets sends it on";
}

TEST_F(BattleAxesTest, BothAxesOfAReversedRotorSpinClockwise) {
  BaseWeapon& rotor = Place(M_AXE, "centre", {-4, 0}, 2);
  // The direction is changed before play starts, and level 2 gives the rotor its second axe. A
  // negative angular velocity is clockwise.
  rotor.ChangeDirection();
  Run("play\nframes 4");
  for (const char* axe : {"hub/axe_1", "hub/axe_2"})
    EXPECT_LT(rotor.Child(axe).Get<Body>().AngularVelocity(), 0) << axe;
}

}  // namespace
}  // namespace zorvath
