/*
 * Spills blood and other stains into the room and counts or compares the decals that show. They
 * sit as children under holders of the decal manager, and hidden ones may remain there inactive,
 * so counts go by activity. Some stains appear at once, while others come from drops that need
 * time to land, and fading takes time too, which is why the tests run on before they look.
 */
#include "dummy_test.h"
#include "engine/content/content.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/ragdoll/decal_baking.h"
#include "game/ragdoll/decal_manager.h"

namespace zorvath {
namespace {

class Decals : public DummyTest {
 protected:
  static DecalManager& Manager() { return DecalManager::instance(); }
  static std::ptrdiff_t Showing(std::string_view holder = "blood_holder") {
    return std::ranges::count_if(Manager().Child(holder).Children(), &Object::IsActive);
  }
  static void Spill(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Manager().SpawnOnlyBloodDeal({0, 0}, 0, 1);
  }
};

TEST_F(Decals, TheStopCleansTheRoomAndBuildingKeepsItClean) {
  Hover();
  Manager().SpawnAllBlood(nullptr, {0, -3.5f}, {0, -1});
  // One stain shows at once, before any drop has landed.
  EXPECT_EQ(Showing(), 1);
  RunSeconds(1);
  EXPECT_GT(Showing(), 1) << "drops stain where they land";

  Run("stop");
  // While the room is being built the same calls must leave nothing, neither at once nor after a
  // second.
  Manager().SpawnAllBlood(nullptr, {0, -3.5f}, {0, -1});
  Manager().SpawnAxeBlood({0, -3.5f}, {0, -1}, true);
  RunSeconds(1);
  EXPECT_EQ(Showing(), 0);
}

TEST_F(Decals, TheOldestFadeBeyondTheCap) {
  Hover();
  // Spawned first and at x = 5, so it is the oldest and can be told from the blood at the origin.
  Manager().SpawnExplotionDecal({5, 0}, 1);
  Spill(DecalManager::MAX_DECALS);
  RunFrames(2);
  // Going over the cap removes nothing abruptly: the extra decal still shows while it fades.
  EXPECT_EQ(Showing(), DecalManager::MAX_DECALS + 1);
  RunSeconds(0.5f);
  EXPECT_EQ(Showing(), DecalManager::MAX_DECALS);
  for (const Object* decal : Manager().Child("blood_holder").Children()) EXPECT_NE(decal->Position().x, 5);
}

TEST_F(Decals, EachSpotLiesBehindTheLastAndAnAxesStreakInFrontOfThemAll) {
  Hover();
  Spill(1);
  Manager().SpawnAxeBlood({0, 0}, {1, 0}, true);
  Spill(1);
  std::vector<float> depths;
  for (const Object* decal : Manager().Child("blood_holder").Children()) {
    if (decal->IsActive()) depths.push_back(decal->LocalDepth());
  }
  ASSERT_EQ(depths.size(), 3U);
  std::ranges::sort(depths);
  // Greater depth lies further back, so the streak at 0 is in front, and the two spots are a
  // single step apart although the streak came between them.
  EXPECT_EQ(depths[0], 0) << "the streak";
  EXPECT_NEAR(depths[2] - depths[1], 0.00001f, 1e-6) << "the streak takes no step of the spots' depth";
}

TEST_F(Decals, HiddenOnesDoNotCountTowardsTheCap) {
  Hover();
  Spill(400);
  Manager().HideCenterBlood();
  Spill(400);
  RunSeconds(1);
  // Of the 800 spilled, the 400 hidden ones must not push out any of the later 400.
  EXPECT_EQ(Showing(), 400);
}

TEST_F(Decals, AShockLeavesAShadowOfTheLivePartsNowAndThen) {
  Hover();
  Kill({T_HEAD, T_LEG_L_0});
  // The second shock follows after 0.3 seconds and adds no shadows. The third, 0.6 seconds after
  // the first, adds eight more.
  for (int shadows : {8, 8, 16}) {
    Dummy().StartShock(0);
    EXPECT_EQ(Showing("shock_holder"), shadows);
    RunSeconds(0.3f);
  }
}

TEST_F(Decals, CanBeBakedIntoOnePicture) {
  Hover();
  Content::instance().Define("baker.yaml", R"(
layer: decals
Camera: {enabled: false, layers: [decals], background: "#00000000", targetSize: [64, 36]}
Combiner: {m_camera: .}
Combiner2: {m_camera1: ., m_camera2: .}
Mesh: {enabled: false}
BloodMesh: {}
children:
  stain: {scale: 5, Sprite: {image: ragdoll/blood/blood.svg#spot0}}
)");
  Object& baker = Template("baker").Instantiate();
  // The mesh is fitted to the picture's shape: 5.4 * 64 / 36 = 9.6 to either side.
  EXPECT_NEAR(std::abs(baker.Get<Mesh>().vertices()[0].position.x), 9.6f, 0.01f);

  baker.Get<Combiner>().Screen();
  RunFrames(1);
  ASSERT_EQ(baker.Children().size(), 1);
  const Picture picture = baker.Child("screen").Get<Sprite>().GetImage().GetTexture()->Read();
  // The stain lies in the middle of the 64 by 36 picture, so the centre must differ from the empty
  // corner.
  EXPECT_NE(picture.At(32, 18), picture.At(0, 0));

  baker.Get<Combiner2>().Screen();
  RunFrames(2);
  EXPECT_TRUE(baker.Children().empty());
}

}  // namespace
}  // namespace zorvath
