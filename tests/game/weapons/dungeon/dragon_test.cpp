#include "engine/physics/body.h"
#include "game/core/game.h"
#include "game/grid/base_weapon.h"
#include "game/ragdoll/camera/mask_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/dungeon/dragon/dragon_breath_intersection.h"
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
  const int masks = MaskManager::needMask();
  Lay(DragonType::FROST, {fire->Position().x, -4.3f});
  RunSeconds(0.5f);
  EXPECT_FALSE(fire);
  // A spike keeps the blood mask while it stands.
  Object& spike = Object::Named("frost_on_wall(Clone)");
  EXPECT_EQ(MaskManager::needMask(), masks + 1);
  spike.Destroy();
  RunFrames(1);
  EXPECT_EQ(MaskManager::needMask(), masks);
}

// Where a fire patch lands for a breath that meets a face at that point, if it lands at all.
struct Landing {
  Vec2 hit, normal;
  std::optional<Vec2> at{};
  float angle = 0;
};

TEST_F(Dragons, APatchGoesToTheRoomsLineOnTheSideTheFaceLooksFromAndKeepsOffWeaponsAndPatches) {
  Place(DRAGON_FIRE, "left", {-9.6f, 0});
  const Landing landings[] = {
      {.hit = {5, -4.3f}, .normal = {0, 1}, .at = Vec2{5, -4.2f}, .angle = 90},
      {.hit = {5.3f, -4.3f}, .normal = {0, 1}},                                       // on the first patch
      {.hit = {-9.35f, 0}, .normal = {1, 0}},                                         // on the dragon itself
      {.hit = {-5, -4.3f}, .normal = Direction(60)},                                  // a slope
      {.hit = {-3, 1}, .normal = {0, 1}, .at = Vec2{-3, -4.2f}, .angle = 90},         // the top of a block: the floor
      {.hit = {-1, 1.5f}, .normal = {-1, 0}, .at = Vec2{9.15f, 1.5f}, .angle = 180},  // its left face: the right wall
      {.hit = {1, 3}, .normal = {0, -1}, .at = Vec2{1, 3.7f}, .angle = 270},
      {.hit = {2, 1}, .normal = {}, .at = Vec2{2, 1}, .angle = 0},  // no face to go by
  };
  for (const Landing& landing : landings) {
    SCOPED_TRACE(testing::Message() << landing.hit.x << ", " << landing.hit.y);
    Lay(DragonType::FIRE, landing.hit, landing.normal);
    Object* laid = Object::Find("fire_on_wall(Clone)");
    ASSERT_EQ(laid != nullptr, landing.at.has_value());
    if (!laid) continue;
    EXPECT_NEAR(Distance(laid->Position(), *landing.at), 0, 1e-4f);
    EXPECT_NEAR(std::remainder(laid->Angle() - landing.angle, 360.f), 0, 1e-3f);
    laid->SetName("laid");
  }
  EXPECT_EQ(WallPatch::WallParts(), 5);
}

// The guns on a bracket keep patches off; the ballista, which shares their bracket, does not.
TEST_F(Dragons, APatchKeepsOffAGunButMayLieOverTheBallista) {
  for (const auto& [weapon, laid] : {std::pair{GUN, 0}, {BALLISTA, 1}}) {
    SCOPED_TRACE(weapon);
    BaseWeapon& placed = Place(weapon, "left", {-9.6f, -2});
    Lay(DragonType::FIRE, {-9.35f, placed.GetCenterPos().y}, {1, 0});
    EXPECT_EQ(WallPatch::WallParts(), laid);
    Run("click _ClearZones\nseconds 0.5\nclick Clear_all\nseconds 1");
    WallPatch::DestroyAll();
    RunFrames(1);
  }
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

TEST_F(Dragons, TwoBreathsCrossAndALoneBreathMeetsItsLaterSelfAndTheSteamGoesWithTheCrossing) {
  Place(DRAGON_FIRE, "left", {-9.6f, 0});
  Place(DRAGON_FROST, "right", {9.6f, 0});
  PlayWithDummyHeldAt({0, -2});
  RunSeconds(2);
  EXPECT_LT(Distance(Object::Named("breath_steam(Clone)").Position(), {0, -2}), 1);
  Run("stop");

  // Rays handed over in different frames are compared: the same ray twice never crosses, and one that has turned
  // about the mouth crosses the first there. A third ray in a frame is dropped.
  auto& tracker = Object::Named("breath_crossing(Clone)").Get<DragonBreathIntersection>();
  const Vec2 mouth{-8, 0};
  const auto steamShows = [] { return Object::Find("breath_steam(Clone)") != nullptr; };
  const DragonBreathRay straight{mouth, {9, 0}}, turned{mouth, {9, 2}}, across{{0, 5}, {0, -5}};
  // A ray left over from the play meets the first of these, and the second is dropped: none waits after.
  tracker.SetRay(straight);
  tracker.SetRay(straight);
  RunSeconds(1);
  ASSERT_FALSE(steamShows());
  for (int frame = 0; frame < 3; ++frame) {
    tracker.SetRay(straight);
    RunFrames(1);
    EXPECT_FALSE(steamShows());
  }
  tracker.SetRay(turned);
  tracker.SetRay(across);
  RunFrames(1);
  ASSERT_TRUE(steamShows());
  EXPECT_LT(Distance(Object::Named("breath_steam(Clone)").Position(), mouth), 1e-4f);
  // A frame without a crossing takes the steam away at once.
  RunFrames(1);
  EXPECT_FALSE(steamShows());
}

}  // namespace
}  // namespace zorvath
