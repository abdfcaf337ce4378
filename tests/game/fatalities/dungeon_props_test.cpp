#include <cmath>
#include <set>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/time.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "game/core/game.h"
#include "game/core/sound/weapon_sound.h"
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

// Each pitchfork is lobbed from 19 to 22 units off, above the trunk, so that two seconds of its own fall bring it to
// where the chest was at the throw, give or take half a unit across; not to where the sinking trunk will be. (The
// bounds allow for the frame that has run since.)
TEST_F(DungeonPropScene, ThePitchforksAreAimedAtWhereTheChestIs) {
  Kill({SPEAR});
  const Vec2 chest = FatalityScene::body0().Position();
  int thrown = 0;
  for (const Object* child : FatalityManager::instance().object().Children()) {
    if (!child->FindChild("trail")) continue;
    ++thrown;
    const Vec2 source = child->Position() - child->Get<Body>().Velocity() * Time::Delta();
    const Vec2 target = source + (child->Get<Body>().Velocity() + Physics::Gravity()) * 2.0f;
    EXPECT_NEAR(target.y, chest.y, 0.4f);
    EXPECT_LE(std::abs(target.x - chest.x), 0.9f);
    EXPECT_GE(source.y, chest.y - 0.4f);
    EXPECT_NEAR(Distance(source, chest), 20.5f, 2);
  }
  EXPECT_GT(thrown, 0);
}

// The mother spider breathes as she comes, at her own pitch, and her blow sounds from her own source before the trunk
// bursts.
TEST_F(DungeonPropScene, TheMotherSpiderBreathesAndStrikesAloud) {
  Kill({M_SPIDER_WEB});
  const Object& spider = FatalityManager::instance().currentFatality()->Child("spider");
  const auto& breath = spider.Child("mother/breath").Get<SoundSource>();
  const auto& blow = spider.Child("mother/blow").Get<SoundSource>();
  RunUntil([&] { return spider.IsActive(); }, "the spider", 20);
  EXPECT_TRUE(breath.IsPlaying());
  EXPECT_EQ(breath.GetClip(), WeaponSound::GetAudioClipByEnum(WeaponSoundType::SPIDER_BREATH));
  EXPECT_EQ(breath.Pitch(), 1);
  EXPECT_FALSE(blow.IsPlaying());
  RunUntil([&] { return blow.IsPlaying(); }, "the blow", 5);
  EXPECT_FALSE(FatalityScene::ragdoll().isBreaked());
}

// A pitchfork from far outside comes in through a wall and flies on to the far wall; one that meets a wall inside the
// room, here a block, stays where it meets it.
TEST_F(DungeonPropScene, APitchforkStopsAtTheFirstWallItMeetsInTheRoom) {
  Kill({SPEAR});
  const Template pitchfork{"fatalities/dungeon/pitchforkality/pitchfork"};
  const auto throwFrom = [&](Vec2 from, Vec2 velocity) -> const Object& {
    Object& thrown = FatalityScene::Spawn(pitchfork, from);
    thrown.Get<Body>().SetVelocity(velocity);
    RunUntil([&] { return !thrown.TryGet<Body>(); }, "the strike", 2);
    return thrown;
  };
  EXPECT_NEAR(throwFrom({13, 3}, {-22, 3}).Position().x, -9.5f, 0.5f);
  Object& block = Object::Create("block");
  block.SetTag("walls");
  block.SetPosition({4, 2});
  block.Add<BoxCollider>().SetSize({1, 4});
  EXPECT_NEAR(throwFrom({0, 2.5f}, {15, 3}).Position().x, 3.65f, 0.45f);
}

// A pitchfork rides in whatever part of the dummy it strikes, but only one in the trunk breaks the dummy apart.
TEST_F(DungeonPropScene, APitchforkSticksInAnyPartAndOnlyTheTrunkBreaks) {
  Kill({SPEAR});
  const Template pitchfork{"fatalities/dungeon/pitchforkality/pitchfork"};
  const auto throwAt = [&](const RagdollPart& part) -> const Object& {
    Object& thrown = FatalityScene::Spawn(pitchfork, part.Position() + Vec2(1.5f, 0));
    thrown.Get<Body>().SetVelocity({-15, 0});
    RunUntil([&] { return !thrown.TryGet<Body>(); }, "the strike", 1);
    return thrown;
  };
  const RagdollPart& head = *FatalityScene::ragdoll().GetPartByType(T_HEAD);
  EXPECT_EQ(throwAt(head).Parent(), &head.object());
  EXPECT_FALSE(FatalityScene::ragdoll().isBreaked());
  // The limbs out of the way, so that it reaches the trunk.
  for (const auto& part : FatalityScene::ragdoll().allPart()) {
    if (IsTrunkType(part->GetPartType())) continue;
    for (Collider* collider : part->object().GetAll<Collider>()) collider->SetEnabled(false);
  }
  const Object* struck = throwAt(FatalityScene::body1()).Parent();
  ASSERT_TRUE(struck && struck->TryGet<RagdollPart>());
  EXPECT_TRUE(IsTrunkType(struck->Get<RagdollPart>().GetPartType()));
  EXPECT_TRUE(FatalityScene::ragdoll().isBreaked());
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

// The dragon rises from its block in the middle of the room and faces right, wherever the trunk floats.
TEST_F(DungeonPropScene, EveryFireballReachesItsTargetFromTheDragonInTheMiddle) {
  const auto fireballs = [] {
    return std::ranges::count_if(FatalityManager::instance().object().Children(),
                                 [](const Object* prop) { return prop->Name().starts_with("fireball"); });
  };
  for (const Vec2 trunk : {Vec2(-8, 2), Vec2(0, -1), Vec2(6, 3)}) {
    Kill({M_BLOCK}, trunk);
    const Object& dragon = FatalityManager::instance().currentFatality()->Child("dragon");
    EXPECT_EQ(dragon.Position(), Vec2(0, -2));
    EXPECT_EQ(dragon.LocalScale(), Vec2(1, 1));
    RunUntil([&] { return fireballs() > 0; }, "the first fireball", 2);
    Run("seconds 1.2");
    RunUntil([&] { return fireballs() == 0; }, "every fireball's hit", 6);
    Run("stop");
  }
}

// The block's trunk is tossed and then set afloat, which keeps a tenth of what it had: it drifts, it does not fly.
// The first axe flies in the frame the table's top reaches its place under the trunk, and the rest follow.
TEST_F(DungeonPropScene, TheAxesFlyOnceTheTableIsUpUnderTheTrunk) {
  Kill({M_AXE}, {2, 1});
  const Object& table = FatalityManager::instance().currentFatality()->Child("table");
  const auto axes = [] {
    return std::ranges::count_if(FatalityManager::instance().object().Children(),
                                 [](const Object* prop) { return prop->Name() == "axeFatality"; });
  };
  RunUntil([&] { return table.IsActive() && table.Position().y >= -3.6f; }, "the table", 15);
  EXPECT_EQ(axes(), 1);
  EXPECT_NEAR(table.Position().x, FatalityScene::body0().Position().x, 0.5f);
  Run("seconds 4");
  EXPECT_EQ(axes(), 10);
  Run("stop");
}

// The turkey's bombs go off where they reach the scene's trigger by the floor; the turkey is out of sight once past
// x 20 on the far side, flies on, and brings the word once it is 30 past the middle.
TEST_F(DungeonPropScene, TheTurkeysBombsGoOffByTheFloorAndTheWordWaitsForItToBeFarOff) {
  Kill({M_MINE});
  const Object& turkey = FatalityManager::instance().currentFatality()->Child("bombchick");
  const float heading = -Sign(turkey.Position().x);
  const auto bombs = [](bool burst) {
    return std::ranges::count_if(FatalityManager::instance().object().Children(), [burst](const Object* prop) {
      return prop->Name() == "bombFatality" && prop->Child("boom").IsActive() == burst;
    });
  };
  RunUntil([&] { return bombs(true) > 0; }, "the first blast", 15);
  for (const Object* prop : FatalityManager::instance().object().Children()) {
    if (prop->Name() == "bombFatality" && prop->Child("boom").IsActive()) {
      EXPECT_GT(prop->Position().y, -4.5f);
    }
  }
  RunUntil([&] { return turkey.Position().x * heading > 20; }, "the turkey's way out", 15);
  RunFrames(1);
  EXPECT_FALSE(turkey.IsActive());
  EXPECT_EQ(Number("announced"), 0);
  Run("until announced == true within 5");
  EXPECT_GT(turkey.Position().x * heading, 30);
  Run("stop");
}

TEST_F(DungeonPropScene, TheBlocksFloatTakesBackMostOfTheToss) {
  Kill({M_BLOCK});
  for (const RagdollPart* part : FatalityScene::Trunk())
    EXPECT_LT(Length(part->rigidbody().Velocity()), 0.5f) << part->object().Name();
  Run("stop");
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

// The saw sets off in the frame after it is fully shown, and stops once it has run just past x 15 along the floor.
TEST_F(DungeonPropScene, TheSawSetsOffOnceShownAndStopsJustOutsideTheRoom) {
  Kill({SAW_DUNGEON}, {3, 2});
  const Object& saw = FatalityManager::instance().currentFatality()->Child("saw");
  const Sprite& blade = saw.Child("blade").Get<Sprite>();
  const Vec2 start = saw.Position();
  RunUntil([&] { return saw.IsActive() && blade.Alpha() >= 1; }, "the saw's fade", 10);
  const Vec2 shown = saw.Position();
  EXPECT_EQ(shown, start);
  RunFrames(1);
  EXPECT_NE(saw.Position(), shown);
  RunUntil([&] { return saw.Position().x < -15; }, "the saw's way out", 30);
  const Vec2 out = saw.Position();
  Run("seconds 1");
  EXPECT_EQ(saw.Position(), out);
  EXPECT_LT(out.x, -15);
  EXPECT_FLOAT_EQ(out.y, -4.3f);
  Run("stop");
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
  // The step that reaches the target passes it by what is left of the step; the next settles.
  EXPECT_FLOAT_EQ(scene_throws::GrownScale({1.98f, 1.98f}, 2, 0.07f).x, 2.05f);
  EXPECT_EQ(scene_throws::GrownScale({2.05f, 2.05f}, 2, 0.07f), Vec2(2, 2));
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
