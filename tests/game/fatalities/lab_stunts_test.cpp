#include <map>
#include <set>
#include <tuple>

#include "engine/content/node.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite.h"
#include "game/core/game.h"
#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/grid/base_weapon.h"
#include "game/grid/wall_manager.h"
#include "game/gui/skins/skin_manager.h"
#include "game/ragdoll/decal_manager.h"
#include "support/finishing_scene.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(LabStunts, FinishingScene,
                         testing::Values(SceneCase{GRAVITY, "place 7 left -9.6 2.5"}, SceneCase{ACID}, SceneCase{BLOCK},
                                         SceneCase{ROCKET}, SceneCase{SAW}, SceneCase{SHOTGUN}, SceneCase{SAWGUN},
                                         SceneCase{SPICKE}, SceneCase{SPRING, "place 1 floor -6 -4.5"},
                                         SceneCase{M_SPRING}, SceneCase{STAKE}, SceneCase{WALLS_WEAPONS}));

class LabStuntScene : public SceneTest {
 protected:
  static FatalityScene& Scene() {
    return FatalityManager::instance().object().Children().front()->Get<FatalityScene>();
  }
};

TEST_F(LabStuntScene, TheShotgunFiresOnTheBeat) {
  Kill({SHOTGUN});
  const float start = Time::Now();
  const auto holes = [] {
    return std::ranges::count(FatalityManager::instance().object().Children(), "bullet_hole(Clone)", &Object::Name);
  };
  int waits = 1;
  for (const auto& [due, mark] : {std::pair{0.4f, "2"}, {0.7f, "1"}, {1.f, "0"}}) {
    const auto before = holes();
    RunUntil([&] { return holes() > before; }, "a shot");
    EXPECT_NEAR(Time::Now() - start, due, static_cast<float>(++waits) * 0.4f * Time::FRAME);
    const Object& hole = *FatalityManager::instance().object().Children().back();
    for (const Object* shown : hole.Children())
      EXPECT_EQ(shown->IsActive(), shown->Name() == mark || shown->Name() == "burst");
  }
}

// The saw cuts once more than its interval has passed since the last cut, in game time: not while the game is paused.
TEST_F(LabStuntScene, TheSawStopsCuttingWhileTheGameIsPaused) {
  Kill({SAW});
  Fields::Read<Action>(Node::Parse("StartSpawnBlood", "cue")).Invoke(Scene().object());
  RunFrames(2);
  const auto cutsIn = [this](int frames) {
    int cuts = 0;
    for (int frame = 0; frame < frames; ++frame) {
      const std::size_t before = DecalManager::instance().DecalCount();
      RunFrames(1);
      cuts += DecalManager::instance().DecalCount() > before ? 1 : 0;
    }
    return cuts;
  };
  EXPECT_EQ(cutsIn(10), 10);
  Run("key escape\nuntil speed == 0 within 1");
  EXPECT_EQ(cutsIn(20), 0);
}

// Having cut the trunk, the star flies on out of the room, and is still about when the word comes.
TEST_F(LabStuntScene, TheShurikenFliesOnPastTheWord) {
  Kill({SAWGUN});
  Run("until announced == true");
  const auto& props = FatalityManager::instance().object().Children();
  EXPECT_EQ(std::ranges::count_if(props, [](const Object* prop) { return prop->Name().starts_with("shuriken("); }), 1);
}

TEST_F(LabStuntScene, TheLavaCatchesTheTrunkAndTheFloorIsBackAfterTheStop) {
  Kill({BLOCK});
  Run("until announced == true\nseconds 3\nexpect speed == 1\nexpect dummy.y > -5");
  Run("stop\nplay\nseconds 4\nexpect dummy.y > -4.3");
}

TEST_F(LabStuntScene, TheQuillsAreOnTheLayerThatTheSceneShows) {
  Kill({SPICKE});
  Run("until announced == true");
  EXPECT_EQ(Scene().Child("spike(Clone)").GetLayer(), Scene().object().GetLayer());
}

// A quill's stain is the worn skin's own: the first while it grows, the second once it has. The word's spikes bleed
// that blood too.
TEST_F(LabStuntScene, TheQuillsStainInTheWornSkinsOwnBlood) {
  SkinManager::instance().SetSkin(SkinEnum::Robot);
  Kill({SPICKE});
  Run("until announced == true\nseconds 4");
  std::multiset<std::string> shown;
  for (const Object* quill : Scene().object().Children()) {
    if (quill->Name() != "spike(Clone)") continue;
    if (const SpriteImage image = quill->Child("stake_blood").Get<Sprite>().GetImage()) shown.insert(image.Name());
  }
  EXPECT_GT(shown.count("stain_run_oil"), 0) << testing::PrintToString(shown);
  EXPECT_EQ(shown.count("stain_run_oil") + shown.count("stain_oil"), shown.size()) << testing::PrintToString(shown);
  EXPECT_EQ(Object::Named("word(Clone)").Child("word/blood").Get<Sprite>().GetImage().Name(), "word_blood_oil");
}

// The stake shows the trunk of the skin that it caught, to the end; a robot leaves nothing to run down the shaft.
TEST_F(LabStuntScene, TheStakeWearsTheTrunkOfTheSkinThatItCaught) {
  SkinManager::instance().SetSkin(SkinEnum::Zombi);
  const Skin& zombie = SkinManager::instance().skin();
  Kill({STAKE});
  Run("until announced == true\nseconds 0.3");
  const Object& stake = Scene().Child("spikality_spike");
  const auto shown = [&](std::string_view path) { return stake.Child(path).Get<Sprite>().GetImage(); };
  const auto drips = [&] {
    return std::ranges::count_if(std::array<std::string_view, 3>{"drip0", "drip1", "drip2"},
                                 [&](std::string_view drip) { return !!shown(drip); });
  };
  const auto expectZombie = [&] {
    for (const auto& [path, type] :
         {std::pair{"parts/chest", T_BODY_0}, {"parts/belly", T_BODY_1}, {"parts/hips", T_BODY_2}})
      EXPECT_EQ(shown(path), zombie.GetSprite(type, 3)) << path;
    EXPECT_EQ(shown("sensor").Name(), "spikes_ichor");
  };
  expectZombie();
  EXPECT_EQ(shown("drip0").Name(), "drip_ichor");
  EXPECT_EQ(drips(), 3);
  EXPECT_EQ(Object::Named("word(Clone)").Position(), Vec2(0, 0));

  SkinManager::instance().SetSkin(SkinEnum::Robot);
  Run("frames 1");
  expectZombie();
  EXPECT_EQ(drips(), 0);
}

// A part that lands across several spikes is held by each; a spike lets go of all it holds at the first release.
TEST_F(LabStuntScene, ThePiecesAreHeldByEverySpikeTheyMeetAndLetGoTogether) {
  Kill({SPICKE});
  std::map<const Object*, int> held;
  int mostSpikesOnAPiece = 0, releases = 0;
  for (int frame = 0; frame < 150; ++frame) {
    RunFrames(1);
    std::map<const Object*, int> spikesOn;
    for (const Object* spike : Scene().object().Children()) {
      int holding = 0;
      for (const HingeJoint* joint : spike->GetAll<HingeJoint>()) {
        if (!joint->IsEnabled() || !joint->Connected()) continue;
        ++holding;
        mostSpikesOnAPiece = std::max(mostSpikesOnAPiece, ++spikesOn[&joint->Connected()->object()]);
      }
      if (holding < held[spike]) {
        ++releases;
        EXPECT_EQ(holding, 0) << "frame " << frame;
      }
      held[spike] = holding;
    }
  }
  EXPECT_GT(releases, 0);
  EXPECT_GT(mostSpikesOnAPiece, 1);
}

// For its first frame the chest is held in front of the spring, turned across it; then the pushes take it up.
TEST_F(LabStuntScene, TheSpringHoldsTheChestForAFrameAndThenPushesItUp) {
  Run("place 1 floor -6 -4.5");
  Kill({SPRING}, {-2, -1});
  const Body& chest = FatalityScene::body0().rigidbody();
  EXPECT_TRUE(chest.IsKinematic());
  EXPECT_NEAR(FatalityScene::body0().Position().x, Scene().Position().x, 0.01f);
  EXPECT_NEAR(FatalityScene::body0().object().Angle(), 90, 0.01f);
  RunFrames(2);
  EXPECT_FALSE(chest.IsKinematic());
  EXPECT_EQ(chest.Frozen(), Freeze::x | Freeze::rotation);
  EXPECT_GT(chest.Velocity().y, 0);
}

// The crane is out of sight for half a second; it carries the trunk over the vat in whole steps of 0.1, and stops
// 0.1 to 0.2 past the vat coming from the left, 0 to 0.1 before it coming from the right.
TEST_F(LabStuntScene, TheCraneStopsOverTheVatByItsSteps) {
  for (const auto& [trunk, nearest, furthest] : {std::tuple{-5.f, 0.1f, 0.2f}, {5.f, 0.f, 0.1f}}) {
    SCOPED_TRACE(trunk);
    Kill({ACID}, {trunk, -1});
    const Object& hook = Scene().Child("KRUK_POISONALITY");
    EXPECT_FALSE(hook.IsActive());
    RunSeconds(0.5f);
    EXPECT_TRUE(hook.IsActive());
    Run("until announced == true within 12");
    const float past = hook.Position().x - Scene().Position().x;
    EXPECT_GE(past, nearest - 0.001f);
    EXPECT_LE(past, furthest + 0.001f);
    Run("stop");
  }
}

TEST_F(LabStuntScene, TheGravityGunTurnsToEachPieceAndFiresItsOwnWavesUntilTheLastTear) {
  Object& turret = Place(GRAVITY, "left", {-9.6f, 2.5f}).object().Child("turret");
  const float resting = turret.Angle();
  const Particles& waves = turret.Child("emitter/waves").Get<Particles>();
  Kill({GRAVITY});
  RunFrames(2);
  EXPECT_TRUE(waves.IsEmitting());
  EXPECT_GT(Dot(turret.Right(), Normalized(FatalityScene::body0().Position() - turret.Position())), 0.99f);
  Run("seconds 2.5");
  EXPECT_FALSE(waves.IsEmitting());
  for (RagdollPart* piece : FatalityScene::Trunk()) EXPECT_GT(piece->Position().x, -2);
  Run("stop");
  EXPECT_FLOAT_EQ(turret.Angle(), resting);
}

// The torn pieces bleed together: one splash each whenever more than 0.05 s has gathered, so never in two frames
// running, until the third has been torn (after which the first splashes' drops land and stain too).
TEST_F(LabStuntScene, TheTornPiecesBleedTogether) {
  Kill({GRAVITY});
  std::vector<std::size_t> added;
  while (added.size() < 90 && (added.empty() || added.back() < 3)) {
    const std::size_t before = DecalManager::instance().DecalCount();
    RunFrames(1);
    added.push_back(DecalManager::instance().DecalCount() - before);
  }
  ASSERT_GE(added.back(), 3U) << "three pieces bleeding at once";
  EXPECT_EQ(std::ranges::adjacent_find(added, [](auto a, auto b) { return a > 0 && b > 0; }), added.end());
}

TEST_F(LabStuntScene, GravityWavesSendEveryPieceAway) {
  Kill({GRAVITY}, {-4, 0});
  Run("seconds 2.5");
  for (RagdollPart* piece : FatalityScene::Trunk()) EXPECT_GT(piece->Position().x, -2);
}

TEST_F(LabStuntScene, AHiddenHoleOpensOnTime) {
  Kill({ROCKET});
  const Ref<Object> hole = Scene().Child("hole3");
  hole->SetActive(false);
  Scene().Launch(FatalityScene::ShowAfter(hole, 0.5f));
  Run("seconds 0.4");
  EXPECT_FALSE(hole->IsActive());
  Run("seconds 0.2");
  EXPECT_TRUE(hole->IsActive());
}

TEST_F(LabStuntScene, TheGravityLettersTurnSolidThreeSecondsAfterTheCue) {
  Kill({GRAVITY});
  Fields::Read<Action>(Node::Parse("TextOntrigger", "cue")).Invoke(Scene().object());
  Run("seconds 2.5");
  const auto solid = [] {
    const auto letters = Object::Named("FatalityManager/word(Clone)").GetAllBelow<BoxCollider>();
    return std::ranges::count_if(letters, [](const BoxCollider* letter) { return !letter->IsTrigger(); });
  };
  EXPECT_EQ(solid(), 0);
  Run("seconds 0.6");
  EXPECT_EQ(solid(), 11);
}

// The kill stands in for a real hit on the room's wall nearest the trunk. The sign stands 1.5 inside the middle of
// the thick wall that was hit, and its board leans out into the room.
TEST_F(LabStuntScene, TheWarningSignPointsAtTheWallThatDidIt) {
  struct Hit {
    Vec2 trunk;
    std::string_view piece;
    Vec2 sign;
  };
  for (const Hit& hit : {Hit{{8.4f, -1}, "wall_right", {9.85f, -1}}, Hit{{-8.4f, 1}, "wall_left", {-9.85f, 1}},
                         Hit{{2, -3.9f}, "wall_bot", {2, -4.8f}}, Hit{{-3, 3}, "wall_top", {-3, 4.3f}}}) {
    SCOPED_TRACE(hit.piece);
    Kill({WALLS_WEAPONS}, hit.trunk);
    RunFrames(1);
    EXPECT_TRUE(Scene().Child(hit.piece).IsActive());
    EXPECT_NEAR(Distance(Scene().Child("wallality_sign").Position(), hit.sign), 0, 0.3f);
    Run("until announced == true\nstop");
  }
}

TEST_F(LabStuntScene, TheTitlesComeOnTheBeat) {
  struct Beat {
    WeaponType killer;
    // Of game time from the scene's first frame, and the waits on the way.
    float word;
    int waits;
  };
  for (const Beat& beat :
       {Beat{STAKE, 0.7f, 2}, Beat{WALLS_WEAPONS, 0.8f, 2}, Beat{SHOTGUN, 2.3f, 6}, Beat{GRAVITY, 2, 1}}) {
    SCOPED_TRACE(EnumName(beat.killer));
    Kill({beat.killer});
    const float start = Time::Now();
    RunUntil([] { return Scene().IsWordShown(); }, "the title");
    EXPECT_NEAR(Time::Now() - start, beat.word, static_cast<float>(beat.waits + 1) * Time::FRAME);
    Run("stop");
  }
}

}  // namespace
}  // namespace zorvath
