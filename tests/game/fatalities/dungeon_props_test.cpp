#include <cmath>
#include <set>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/time.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "game/core/game.h"
#include "game/fatalities/dungeon/scene_throws.h"
#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/gui/skins/skin_manager.h"
#include "game/ragdoll/camera/mask_manager.h"
#include "game/weapons/common/blood_stages.h"
#include "support/finishing_scene.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(DungeonProps, FinishingScene,
                         testing::Values(SceneCase{SAW_DUNGEON}, SceneCase{M_BLOCK}, SceneCase{SPEAR},
                                         SceneCase{M_SHEEP}, SceneCase{M_SPIDER_WEB}, SceneCase{WHEEL},
                                         SceneCase{M_AXE}, SceneCase{M_MINE}));

using DungeonPropScene = SceneTest;

// Drops, splashes and the pool are the worn skin's own pictures, not a tint.
TEST_F(DungeonPropScene, TheIronMaidenPoursTheWornSkinsOwnBlood) {
  SkinManager::instance().SetSkin(SkinEnum::Robot);
  Kill({WHEEL});
  Run("until announced == true");
  Object& blood = FatalityManager::instance().currentFatality()->Child("blood");
  const auto names = [&](std::string_view system) {
    std::vector<std::string> all;
    for (const SpriteImage& image : blood.Child(system).Get<Particles>().Images()) all.push_back(image.Name());
    return all;
  };
  EXPECT_EQ(names("tap"), (std::vector<std::string>{"drop_oil", "drop_oil"}));
  EXPECT_EQ(names("seam"), (std::vector<std::string>{"bloodSpray2_oil", "splash0_oil"}));
  EXPECT_EQ(blood.Child("pool").Get<Sprite>().GetImage().Name(), "pool_oil");
  for (const Drawable* drawn : blood.GetAllBelow<Drawable>()) EXPECT_EQ(drawn->GetColor(), Color(1, 1, 1, 1));
}

// The blades soak through their stages first, and then the hamster is splashed, all in the worn skin's blood.
TEST_F(DungeonPropScene, TheSawSceneStainsInTheWornSkinsOwnBlood) {
  SkinManager::instance().SetSkin(SkinEnum::Zombi);
  Kill({SAW_DUNGEON});
  Object& saw = FatalityManager::instance().currentFatality()->Child("saw");
  const auto shown = [&](std::string_view stain) { return saw.Child(stain).Get<Sprite>().GetImage().Name(); };
  Run("until announced == true");
  EXPECT_EQ(shown("blade/stain"), "stain_ichor");
  EXPECT_TRUE(shown("hamster/stain").starts_with("splashed")) << shown("hamster/stain");
  EXPECT_TRUE(shown("hamster/stain").ends_with("_ichor")) << shown("hamster/stain");
}

// What the scene throws into the trunk is stained at one of its stages, in the worn skin's blood: an axe at one of
// four, a pitchfork at one of its two deeper ones.
TEST_F(DungeonPropScene, TheThrownBladesAreStainedInTheWornSkinsOwnBlood) {
  const std::pair<WeaponType, std::array<std::string_view, 4>> scenes[] = {
      {M_AXE, {"stain1_oil", "stain2_oil", "stain3_oil", "stain4_oil"}},
      {SPEAR, {"stain_light_oil", "stain_oil", "", ""}}};
  SkinManager::instance().SetSkin(SkinEnum::Robot);
  for (const auto& [killer, stages] : scenes) {
    SCOPED_TRACE(EnumName(killer));
    Kill({killer});
    Run("until announced == true\nseconds 1");
    // A pitchfork rides in the part that it hit.
    auto stains = FatalityManager::instance().object().GetAllBelow<BloodStages>();
    std::ranges::copy(FatalityScene::ragdoll().object().GetAllBelow<BloodStages>(), std::back_inserter(stains));
    int stained = 0;
    for (const BloodStages* stain : stains) {
      if (stain->stage() == BloodStages::CLEAN) continue;
      ++stained;
      EXPECT_EQ(stain->Get<Sprite>().GetImage().Name(), stages.at(static_cast<std::size_t>(stain->stage())));
    }
    EXPECT_GT(stained, 0);
    Run("stop");
  }
}

TEST_F(DungeonPropScene, TheIronMaidenTakesTheTrunkWholeAndUpright) {
  Kill({WHEEL}, {7, -4});
  const Animator& cabinet = FatalityManager::instance().currentFatality()->Child("cabinet").Get<Animator>();
  // It stands still while it fades in, for fifty frames.
  RunFrames(49);
  EXPECT_FALSE(cabinet.IsEnabled());
  RunFrames(1);
  EXPECT_TRUE(cabinet.IsEnabled());
  Run("until announced == true");
  EXPECT_FALSE(FatalityScene::ragdoll().isBreaked());
  EXPECT_LT(Distance(FatalityScene::body0().Position(), {0, -1.9f}), 0.4f);
  // Only the chest is held; the rest of the trunk hangs on from it.
  EXPECT_EQ(FatalityScene::body0().rigidbody().Type(), BodyType::fixed);
  EXPECT_EQ(FatalityScene::body1().rigidbody().Type(), BodyType::dynamic);
  EXPECT_EQ(FatalityScene::body2().rigidbody().Type(), BodyType::dynamic);
}

// The left ram butts the chest itself, wherever it lies between the two, and time slows at once.
TEST_F(DungeonPropScene, TheSheepButtTheChestWithinTwo) {
  Kill({M_SHEEP}, {-6, -1});
  const Object& left = FatalityManager::instance().currentFatality()->Child("left");
  for (int frame = 0; frame < 3000 && !left.IsActive(); ++frame) RunFrames(1);
  // Nearer the left ram than the right one.
  for (RagdollPart* part : FatalityScene::Trunk()) part->object().SetPosition(part->Position() - Vec2(1.5f, 0));
  FatalityScene::HoldTrunk();
  float before = 0;
  for (int frame = 0; frame < 3000 && Game::instance().GetSpeed() == 1; ++frame) {
    before = Distance(FatalityScene::body0().Position(), left.Position());
    RunFrames(1);
  }
  ASSERT_EQ(Game::instance().GetSpeed(), 0.25f);
  EXPECT_GE(before, 2);
  EXPECT_LT(Distance(FatalityScene::body0().Position(), left.Position()), 2);
}

// Five at once, the sixth in the same first frame, and then one a frame (the gaps are about a fiftieth of a second)
// until the mob's fourteen are all in the air.
TEST_F(DungeonPropScene, TheMobThrowsItsPitchforksFromTheFirstFrame) {
  Kill({SPEAR});
  const auto thrown = [] {
    return std::ranges::count_if(FatalityManager::instance().object().Children(),
                                 [](const Object* child) { return child->FindChild("trail") != nullptr; });
  };
  std::vector<long> counts;
  for (int frame = 0; frame < 10; ++frame, RunFrames(1)) counts.push_back(thrown());
  EXPECT_EQ(counts, (std::vector<long>{6, 7, 8, 9, 10, 11, 12, 13, 14, 14}));
}

class BreakingScene : public SceneTest, public testing::WithParamInterface<WeaponType> {};

TEST_P(BreakingScene, ItsPropsFindTheTrunk) {
  Kill({GetParam()}, {-3, 1});
  Run("until announced == true\nseconds 2");
  EXPECT_TRUE(FatalityScene::ragdoll().isBreaked());
}

INSTANTIATE_TEST_SUITE_P(DungeonProps, BreakingScene, testing::Values(SPEAR, M_SPIDER_WEB, M_AXE, M_MINE));

TEST_F(DungeonPropScene, TheIronMaidensDoorsSlamAsTheyClose) {
  Kill({WHEEL});
  const auto& doors = FatalityManager::instance().currentFatality()->Child("cabinet").Get<SoundSource>();
  EXPECT_FALSE(doors.IsPlaying());
  RunUntil([&] { return doors.IsPlaying(); }, "the slam", 15);
  EXPECT_FALSE(Number("announced"));
}

TEST_F(DungeonPropScene, EveryFireballReachesItsTarget) {
  const auto fireballs = [] {
    return std::ranges::count_if(FatalityManager::instance().object().Children(),
                                 [](const Object* prop) { return prop->Name().starts_with("fireball"); });
  };
  for (const Vec2 trunk : {Vec2(-8, 2), Vec2(0, -1), Vec2(6, 3)}) {
    Kill({M_BLOCK}, trunk);
    RunUntil([&] { return fireballs() > 0; }, "the first fireball", 2);
    Run("seconds 1.2");
    RunUntil([&] { return fireballs() == 0; }, "every fireball's hit", 6);
    Run("stop");
  }
}

TEST_F(DungeonPropScene, TheSawAndThePitchforksLeaveTheRoomsMasksAsTheyWere) {
  const int masks = MaskManager::needMask();
  for (const WeaponType killer : {SAW_DUNGEON, SPEAR}) {
    Kill({killer});
    Run("until announced == true");
    EXPECT_EQ(MaskManager::needMask(), masks) << EnumName(killer);
    Run("stop");
  }
}

TEST(DungeonSceneThrows, AThrowStraightDownAndABlastAtItsCentreStayFinite) {
  using namespace scene_throws;
  EXPECT_FLOAT_EQ(FlightTime({3, 2}, {3, -4}, 10), MIN_FLIGHT_TIME);
  EXPECT_FLOAT_EQ(FlightTime({-11, 2}, {1, -4}, 6), 2);
  EXPECT_EQ(AwayFrom({1, -4}, {1, -4}), Vec2(0, 1));
  EXPECT_LT(Distance(AwayFrom({1, -4}, {1, -3.5f}), {0, 1}), 1e-6f);
}

TEST(DungeonSceneThrows, AGrowthKeepsTheFacingAndStopsAtItsTarget) {
  Vec2 left{-1, 1}, right{1, 1};
  for (int step = 0; step < 20; ++step) {
    left = scene_throws::GrownScale(left, 2, 0.07f);
    right = scene_throws::GrownScale(right, 2, 0.07f);
    ASSERT_LT(left.x, -0.99f);
    ASSERT_EQ(left.x, -right.x);
  }
  EXPECT_EQ(left, Vec2(-2, 2));
  EXPECT_EQ(scene_throws::GrownScale({-3, 3}, 2, 0.07f), Vec2(-2, 2));
}

// Blood and blows turn straight up by a whole number of degrees, both ends of the range included and nothing beyond.
TEST(DungeonSceneThrows, ATurnFromStraightUpKeepsToItsWholeDegrees) {
  struct Range {
    int from, to;
  };
  for (const Range range : {Range{-45, 44}, Range{0, 359}}) {
    std::set<int> turns;
    for (int draw = 0; draw < 20000; ++draw) {
      const Vec2 up = FatalityScene::RoughlyUp(range.from, range.to);
      const float degrees = AngleOf(up) - 90;
      int turn = static_cast<int>(std::lround(degrees));
      ASSERT_NEAR(degrees, static_cast<float>(turn), 1e-3f);
      turn = ((turn - range.from) % 360 + 360) % 360 + range.from;
      ASSERT_LE(turn, range.to);
      turns.insert(turn);
    }
    EXPECT_EQ(turns.size(), static_cast<std::size_t>(range.to - range.from + 1)) << range.from << " to " << range.to;
  }
}

// A fireball's frame at 7 units a second is longer than twice its reach: from some distances a full step would leap
// over a still target and back again for ever.
TEST(DungeonSceneThrows, AFlightStraightAtAStillGoalArrivesFromAnyDistance) {
  constexpr float step = 7 * Time::FRAME, reach = 0.1f;
  const Vec2 goal{1, -2};
  for (int hundredths = 0; hundredths <= 300; ++hundredths) {
    const float distance = static_cast<float>(hundredths) / 100;
    Vec2 fireball = goal + Rotated({distance, 0}, static_cast<float>(hundredths * 7));
    const int frames = static_cast<int>(std::ceil(distance / step)) + 1;
    for (int frame = 0; frame < frames && !scene_throws::StepTowards(fireball, goal, step, reach); ++frame) {
    }
    EXPECT_LT(Distance(fireball, goal), reach) << "from " << distance;
  }
}

}  // namespace
}  // namespace zorvath
