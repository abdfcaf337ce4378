#include "engine/physics/body.h"
#include "game/core/game.h"
#include "game/grid/base_weapon.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/dungeon/dragon/wall_patch.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(Dragon, PlacedWeapon,
                         testing::Values(WeaponCase{.type = DRAGON_FIRE, .zone = "left", .at = {-9.6f, 0}},
                                         WeaponCase{.type = DRAGON_FIRE, .level = 2, .zone = "ceiling", .at = {5, 4}},
                                         WeaponCase{.type = DRAGON_FROST, .zone = "right", .at = {9.6f, 0}},
                                         WeaponCase{
                                             .type = DRAGON_FROST, .level = 2, .zone = "left", .at = {-9.6f, 1}}));

class Dragons : public WeaponTest {
 protected:
  static void Lay(DragonType type, Vec2 point, Vec2 normal = {0, 1}) {
    const Template patch(Format("weapons/dungeon/dragon/{}_on_wall", type == DragonType::FIRE ? "fire" : "frost"));
    WallPatch::CreateParticlesOnWall(point, normal, type, patch, 10);
  }
};

TEST_F(Dragons, OnlyLevelTwoLeavesAPatchAndFrostPutsItOut) {
  BaseWeapon& dragon = Place(DRAGON_FIRE, "left", {-9.6f, 0});
  PlayWithDummyHeldAt({-4, -2});
  RunSeconds(2);
  EXPECT_EQ(WallPatch::WallParts(), 0);

  dragon.InitLevel(2);
  RunFrames(2);
  const Ref<Object> fire = Object::Find("fire_on_wall(Clone)");
  ASSERT_TRUE(fire);
  dragon.InitLevel(1);
  Lay(DragonType::FROST, {fire->Position().x, -4.3f});
  RunSeconds(0.5f);
  EXPECT_FALSE(fire);
  EXPECT_TRUE(Object::Find("frost_on_wall(Clone)"));
}

TEST_F(Dragons, PatchesKeepOffEachOtherWeaponsSlopesAndTheBlock) {
  Place(DRAGON_FIRE, "left", {-9.6f, 0});
  Lay(DragonType::FIRE, {5, -4.3f});
  Lay(DragonType::FIRE, {5.3f, -4.3f});
  Lay(DragonType::FIRE, {-9.35f, 0}, {1, 0});
  Lay(DragonType::FIRE, {-5, -4.3f}, Direction(60));
  Lay(DragonType::FIRE, {-3, 1});
  EXPECT_EQ(WallPatch::WallParts(), 1);
}

TEST_F(Dragons, ASpikeTakesOffOnlyTheDragThatItAdded) {
  Run("play\nmove-dummy 5 -1");
  const RagdollParts& parts = Game::instance().GetRagdoll()->allPart();
  for (const Ref<RagdollPart>& part : parts) part->SetDrag(0.5f);
  for (float x = 4; x < 6; x += 0.5f) Lay(DragonType::FROST, {x, -4.3f});
  const auto anyHeld = [&parts] {
    return std::ranges::any_of(parts, [](const Ref<RagdollPart>& part) { return part->rigidbody().Drag() > 100; });
  };
  RunUntil(anyHeld, "a spike to hold a part");
  Run("move-dummy -5 1\nframes 5");
  for (const Ref<RagdollPart>& part : parts) EXPECT_NEAR(part->rigidbody().Drag(), 0.5f, 0.01f);
}

TEST_F(Dragons, TwoBreathsCrossButOneNeverCrossesItself) {
  Place(DRAGON_FIRE, "left", {-9.6f, 0});
  Run("play");
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    ASSERT_FALSE(Object::Find("steam"));
  }
  Run("stop");
  Place(DRAGON_FROST, "right", {9.6f, 0});
  PlayWithDummyHeldAt({0, -2});
  RunSeconds(2);
  EXPECT_LT(Distance(Object::Named("steam").Position(), {0, -2}), 1);
}

}  // namespace
}  // namespace zorvath
