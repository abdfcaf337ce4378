#include <algorithm>
#include <ranges>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "engine/ui/button.h"
#include "game/achievements/achievement_rule.h"
#include "game/achievements/lab_hooks.h"
#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/grid/grid_element.h"
#include "game/grid/placement_grid.h"
#include "game/weapons/dungeon/fish/fish_generator.h"
#include "play/commands.h"
#include "support/finishing_scene.h"

namespace zorvath {
namespace {

// The concert by taps at the ring, each as its mark arrives, and the last mark held to the end of its bar.
void KeepTheBeat(Play& play, Arguments&) {
  const Object* scene = FatalityManager::instance().currentFatality();
  if (!scene) Fail("there is no concert");
  for (const Object* mark : scene->FindChild("actions/dumies")->Children()) {
    play.RunUntil([&] { return mark->Position().x < 0.2f; }, "the next mark");
    PutFingerDown(play, {0, 0});
    if (mark->Name() == "last_dummy") play.RunSeconds(1.2f);
    LiftFinger(play, {0, 0});
  }
}

const Commands CONCERT_COMMANDS{{"keep-the-beat", KeepTheBeat}};

// The weapons as the scenes find them in a real room: the goblin and the bolt must have flown first.
constexpr auto HAND_ON_THE_WALL = "place 53 left -9.6 0";
constexpr auto A_CANNON = "place 50 centre -5 -1";
constexpr auto A_FISH_LAUNCHER = "place 66 centre -5 0";
constexpr auto AN_ARBALEST = "place 46 centre -4 0";

INSTANTIATE_TEST_SUITE_P(
    DungeonMonsters, FinishingScene,
    testing::Values(SceneCase{DRAGON_FIRE}, SceneCase{DRAGON_FROST}, SceneCase{GOBLIN_CANNON}, SceneCase{HAND},
                    SceneCase{M_ARBALET}, SceneCase{M_FISH}, SceneCase{M_TESLA}, SceneCase{HOOK_STATIC},
                    SceneCase{M_MINIGUN}, SceneCase{.killer = GUILLOTINE, .input = "keep-the-beat", .within = 15},
                    SceneCase{.killer = HAND, .build = HAND_ON_THE_WALL, .beforeKill = "seconds 1"},
                    SceneCase{.killer = GOBLIN_CANNON, .build = A_CANNON, .beforeKill = "seconds 4"},
                    SceneCase{.killer = M_FISH, .build = A_FISH_LAUNCHER, .beforeKill = "seconds 2"},
                    SceneCase{.killer = M_ARBALET, .build = AN_ARBALEST, .beforeKill = "seconds 3"}));

class DungeonMonstersConcert : public SceneTest {
 protected:
  static bool CanRecordAGif() {
    return Object::Named("Canvas").Child("SpeedGameGUI_mobile/gifButton").Get<Button>().IsInteractable();
  }
};

TEST_F(DungeonMonstersConcert, KeepingTheBeatBurnsTheDummy) {
  Kill({GUILLOTINE});
  EXPECT_FALSE(CanRecordAGif());
  Run("keep-the-beat\nuntil announced == true\nexpect speed == 1");
  EXPECT_TRUE(FatalityScene::ragdoll().isBreaked());
  EXPECT_TRUE(CanRecordAGif());
  // A life for each of the 20th and the 40th note in a row.
  const auto& lives = FatalityManager::instance().currentFatality()->Child("actions/life").Get<WorldText>();
  EXPECT_EQ(lives.GetText(), "7");
}

TEST_F(DungeonMonstersConcert, ALostConcertHasNoTitleAndGivesTheGifBack) {
  Kill({GUILLOTINE});
  Run("seconds 35\nexpect announced == false");
  EXPECT_FALSE(FatalityScene::ragdoll().isBreaked());
  EXPECT_TRUE(CanRecordAGif());
  const auto& lives = FatalityManager::instance().currentFatality()->Child("actions/life").Get<WorldText>();
  EXPECT_EQ(lives.GetText(), "0");
  EXPECT_EQ(lives.GetColor(), Color(1, 0, 0, 1));
}

TEST_F(DungeonMonstersConcert, AStopInTheMiddleGivesTheGifBack) {
  Kill({GUILLOTINE});
  Run("seconds 6\nstop");
  EXPECT_TRUE(CanRecordAGif());
}

// The help fades out over half a second once the practice is over, and goes.
TEST_F(DungeonMonstersConcert, TheHelpFadesOutWhenThePracticeEnds) {
  Kill({GUILLOTINE});
  const Object& help = FatalityManager::instance().currentFatality()->Child("help_text");
  Run("seconds 5.25");
  ASSERT_TRUE(help.IsActive());
  EXPECT_GT(help.Get<WorldText>().Alpha(), 0.2f);
  EXPECT_LT(help.Get<WorldText>().Alpha(), 0.8f);
  Run("seconds 0.4");
  EXPECT_FALSE(help.IsActive());
  Run("stop");
}

TEST_F(DungeonMonstersConcert, TapsBetweenTheNotesCostALifeOnlyAfterThePractice) {
  Kill({GUILLOTINE});
  const Object& concert = *FatalityManager::instance().currentFatality();
  const auto& lives = concert.Child("actions/life").Get<WorldText>();
  const auto& streak = concert.Child("actions/streak").Get<WorldText>();
  Run("seconds 0.5\ntap 0 0\nframes 2");
  EXPECT_EQ(lives.GetText(), "5");
  // The first bar of seven notes lasts past the practice; a rest follows it.
  const std::vector<Object*> marks = concert.FindChild("actions/dumies")->Children();
  for (const Object* mark : std::span(marks).first(7)) {
    RunUntil([&] { return mark->Position().x < 0.2f; }, "the next mark");
    Run("tap 0 0");
  }
  Run("seconds 0.3\ntap 0 0\nframes 2");
  EXPECT_EQ(lives.GetText(), "4");
  EXPECT_EQ(streak.GetText(), "7");
}

// The finale's trunk may fly out through the roof; the next dummy finds the room closed again.
TEST_F(DungeonMonstersConcert, TheRoofThatTheConcertOpensIsBackForTheNextDummy) {
  const auto solidWalls = [] {
    return std::ranges::count_if(Object::Named("walls").GetAll<BoxCollider>(),
                                 [](const BoxCollider* wall) { return wall->IsEnabled(); });
  };
  const auto room = solidWalls();
  float roof = 0;
  for (const BoxCollider* wall : Object::Named("walls").GetAll<BoxCollider>())
    roof = std::max(roof, wall->Bounds().min.y);
  Kill({GUILLOTINE});
  Run("frames 1");
  EXPECT_EQ(solidWalls(), room - 1);
  // It is the roof that opens: the floor still holds the stage.
  for (const BoxCollider* wall : Object::Named("walls").GetAll<BoxCollider>())
    EXPECT_EQ(wall->IsEnabled(), wall->Bounds().min.y != roof);
  Run("keep-the-beat\nuntil announced == true\nstop\nplay\nframes 2");
  EXPECT_EQ(solidWalls(), room);

  // Thrown up, and then to either side, it stays inside.
  for (const auto* push : {"push-dummy 0 60", "push-dummy -60 20", "push-dummy 60 20"}) {
    Run(push);
    for (int frame = 0; frame < 60; ++frame) {
      Run("frames 1");
      ASSERT_LT(Number("dummy.y"), roof) << push;
      ASSERT_LT(std::abs(Number("dummy.x")), 9.4) << push;
    }
  }
}

using DungeonMonsterScene = SceneTest;

TEST_F(DungeonMonsterScene, WithoutItsWeaponTheFishAndTheBoltStartAtTheDummy) {
  for (const auto& [killer, prop] : {std::pair{M_FISH, "fish"}, std::pair{M_ARBALET, "bolt"}}) {
    SCOPED_TRACE(prop);
    Kill({killer}, {4, -2});
    const Object& thing = *FatalityManager::instance().currentFatality()->FindChild(prop);
    EXPECT_LT(Distance(thing.Position(), FatalityScene::ragdoll().GetPos()), 1.5f);
    Run("stop");
  }
}

// The fish blows up just where the generator last hurt the dummy, even half in a wall, and the room then sends it
// off inside.
TEST_F(DungeonMonsterScene, TheFishBlowsUpWhereItsGeneratorLastHurtTheDummy) {
  auto& generator = Place(M_FISH, "centre", {-5, 0}).object().Get<mFishGenerator>();
  constexpr Vec2 CORNER{-9.1f, 3.5f};
  generator.SetLastPosDealDamage(CORNER);
  Kill({M_FISH}, {-8, 3});
  const Object& fish = *FatalityManager::instance().currentFatality()->FindChild("fish");
  EXPECT_EQ(fish.Position(), CORNER);
  Run("until announced == true\nseconds 1");
  // Its radius, 1.3, less a little for the push of the wall.
  const Rect room{{-9.35f + 1.2f, -4.3f + 1.2f}, {9.35f - 1.2f, 3.8f - 1.2f}};
  EXPECT_TRUE(room.Contains(fish.Position())) << fish.Position().x << ", " << fish.Position().y;
  EXPECT_NEAR(Length(fish.Get<Body>().Velocity()), 2, 1e-3f);
  Run("stop");
}

// The pieces that its face touches stick to it, only once it has struck.
TEST_F(DungeonMonsterScene, TheSwatterCatchesWhatItTouches) {
  for (const Vec2 trunk : {Vec2(-4, -3), Vec2(4, -3)}) {
    Kill({M_TESLA}, trunk);
    const Object& face = *FatalityManager::instance().currentFatality()->FindChild("swatter/arm/face");
    const auto caught = [] {
      return std::ranges::count_if(FatalityScene::Trunk(),
                                   [](RagdollPart* part) { return part->rigidbody().IsKinematic(); });
    };
    RunUntil([&] { return face.IsActive(); }, "the swatter", 10);
    EXPECT_EQ(caught(), 0);
    RunUntil([&] { return caught() > 0; }, "a catch", 3);
    Run("until announced == true");
    EXPECT_GT(caught(), 0);
    Run("stop");
  }
}

// Caught up where the title lands, the fish swims on from there, and the title comes as it sets off: the fish and its
// catch are drawn behind every piece of the title.
TEST_F(DungeonMonsterScene, TheFishSwimsBehindTheTitle) {
  Kill({M_FISH}, {3, 3});
  Object& fish = *FatalityManager::instance().currentFatality()->FindChild("fish");
  const std::size_t props = FatalityManager::instance().object().Children().size();
  Run("until announced == true within 2");
  EXPECT_GT(fish.Position().y, 1);
  ASSERT_GT(FatalityManager::instance().object().Children().size(), props);
  Object& title = *FatalityManager::instance().object().Children().back();
  const auto key = [](const Drawable* drawn) { return DrawOrder(*drawn).sorting; };
  const auto behind = std::ranges::max(fish.GetAllBelow<Drawable>() | std::views::transform(key));
  for (const Drawable* drawn : title.GetAllBelow<Drawable>()) EXPECT_LT(behind, key(drawn));
  const auto word = std::ranges::min(title.Child("title/word").GetAllBelow<Drawable>() | std::views::transform(key));
  for (const RagdollPart* part : FatalityScene::Trunk())
    for (const Drawable* drawn : part->object().GetAllBelow<Drawable>()) EXPECT_LT(key(drawn), word);
  Run("stop");
}

// Off on its way, the fish keeps a speed of 2, and each wall that it meets, the block's as much as the room's, turns it
// 45 degrees off the wall's normal. Which way is decided as for the room's own walls, by the side of the room that the
// wall stands on: the block's face towards the middle sends the fish back across, its far face straight back.
TEST_F(DungeonMonsterScene, TheFishTurnsOffTheRoomAndTheBlockAtTheSameSpeed) {
  Run("place 57 centre 5 0");
  const Rect block = PlacementGrid::instance().GetBlock()->object().GetAllBelow<Collider>().front()->Bounds();
  Kill({M_FISH}, {-4, -1});
  Object& fish = *FatalityManager::instance().currentFatality()->FindChild("fish");
  const Body& body = fish.Get<Body>();
  Run("until announced == true");
  constexpr float GAP = 1.3f + 0.2f;

  for (const bool blockAhead : {true, false}) {
    SCOPED_TRACE(blockAhead ? "the block" : "the floor or the ceiling");
    const Vec2 before = body.Velocity();
    ASSERT_NEAR(Length(before), 2, 1e-3f);
    Vec2 expected{before.x, -before.y};
    if (blockAhead) {
      fish.SetPosition({before.x > 0 ? block.min.x - GAP : block.max.x + GAP, block.Centre().y});
      expected = before.x > 0 ? Vec2(-before.x, before.y) : -before;
    } else {
      fish.SetPosition({0, before.y > 0 ? 3.8f - GAP : -4.3f + GAP});
    }
    RunUntil([&] { return Dot(body.Velocity(), before) < 1; }, "a turn", 0.5f);
    EXPECT_NEAR(Distance(body.Velocity(), expected), 0, 1e-3f) << body.Velocity().x << ", " << body.Velocity().y;
  }
  Run("stop");
}

// The fire takes the trunk; the frost takes only living parts, of which a finishing scene has none, yet it starts the
// frozen dummy's stopwatch.
TEST_F(DungeonMonsterScene, TheFireDragonBurnsTheTrunkAndTheFrostDragonOnlyStartsTheFrozenStopwatch) {
  const auto frozenFor = [] { return AchievementRule::Of(113).Poll({1, 0}); };
  for (const WeaponType dragon : {DRAGON_FROST, DRAGON_FIRE}) {
    SCOPED_TRACE(EnumName(dragon));
    Kill({dragon});
    const Object& swooper =
        FatalityManager::instance().currentFatality()->Child(dragon == DRAGON_FROST ? "frost" : "dragon");
    const Vec2 start = swooper.Position();
    // The frost dragon's own hits have started it already.
    Achievement113::Stop();
    const float waiting = frozenFor();
    EXPECT_EQ(frozenFor(), waiting);
    RunUntil([&] { return swooper.Position() != start; }, "the swoop", 10);
    for (RagdollPart* part : FatalityScene::Trunk()) {
      EXPECT_FALSE(part->IsFrozen()) << part->object().Name();
      EXPECT_EQ(part->IsInBurn(), dragon == DRAGON_FIRE) << part->object().Name();
    }
    const float breathed = frozenFor();
    EXPECT_EQ(frozenFor(), breathed + (dragon == DRAGON_FROST ? 1 : 0));
    Run("stop");
  }
}

// The dragon comes in aiming 10 beside the trunk, an aim that closes on it at 2.5 a second; what it swallows fades
// out over a few frames rather than vanishing.
TEST_F(DungeonMonsterScene, TheDragonAimsBesideTheTrunkAndWhatItSwallowsFadesOut) {
  Kill({DRAGON_FIRE}, {-3, 2});
  const Object& dragon = FatalityManager::instance().currentFatality()->Child("dragon");
  const Vec2 start = dragon.Position();
  RunUntil([&] { return dragon.Position() != start; }, "the swoop", 10);
  const Vec2 trunk = FatalityScene::ragdoll().GetPos();
  const Vec2 aim = trunk + Vec2(10 - 2.5f * Time::FRAME, 0);
  EXPECT_GT(Dot(Normalized(dragon.Position() - start), Normalized(aim - start)), 0.9995f);

  const Sprite& belly = *FatalityScene::body1().object().GetAllBelow<Sprite>().front();
  RunUntil([&] { return belly.Alpha() < 1; }, "the bite", 10);
  EXPECT_GT(belly.Alpha(), 0);
  Run("frames 4");
  EXPECT_EQ(belly.Alpha(), 0);
  Run("stop");
}

// The hand's ball bursts where it reaches the dummy, and the parts fly out from the pose in the frame after.
TEST_F(DungeonMonsterScene, TheHandsBallBurstsTheDummyAFrameAfterItsHit) {
  Run(HAND_ON_THE_WALL);
  Kill({.killer = HAND, .beforeKill = "seconds 1"});
  const Object& ball = FatalityManager::instance().currentFatality()->Child("ball");
  RunUntil([&] { return ball.IsActive(); }, "the ball", 30);
  RunUntil([&] { return !ball.IsActive(); }, "the ball's hit", 5);
  EXPECT_TRUE(FatalityScene::body1().rigidbody().IsKinematic());
  RunFrames(1);
  EXPECT_FALSE(FatalityScene::body1().rigidbody().IsKinematic());
  EXPECT_TRUE(FatalityScene::body1().isDead());
  Run("stop");
}

// The arbalest's magic bolt fades in over a second of game time, sews through the floating trunk, and once time runs
// normally again sticks in the next part it meets, before the word.
TEST_F(DungeonMonsterScene, TheArbalestsBoltFadesInAndSticksOnceTimeRunsAgain) {
  Kill({M_ARBALET});
  const Object& bolt = FatalityManager::instance().currentFatality()->Child("bolt");
  RunFrames(2);
  EXPECT_LT(bolt.Get<Sprite>().Alpha(), 0.1f);
  Run("until announced == true within 20");
  EXPECT_EQ(bolt.Get<Sprite>().Alpha(), 1);
  ASSERT_NE(bolt.Parent(), nullptr);
  EXPECT_NE(bolt.Parent()->TryGet<RagdollPart>(), nullptr);
  Run("stop");
}

// The skull's sword cuts the trunk where its blade meets it, and the pieces jump up or up and to the left, never right.
TEST_F(DungeonMonsterScene, TheSkullsSwordThrowsThePiecesUpOrLeftNeverRight) {
  for (int cut = 0; cut < 5; ++cut) {
    Kill({M_MINIGUN}, {static_cast<float>(cut) - 2, 1});
    RunUntil([] { return FatalityScene::ragdoll().isBreaked(); }, "the cut", 15);
    for (const RagdollPart* part : FatalityScene::Trunk())
      EXPECT_LT(part->rigidbody().Velocity().x, 1) << "cut " << cut << ", " << part->object().Name();
    Run("stop");
  }
}

TEST_F(DungeonMonsterScene, AGoblinFacingLeftGrowsWithoutTurningOver) {
  Run(A_CANNON);
  Run("play");
  RunUntil([] { return !Object::WithTag("goblin").empty(); }, "a goblin", 10);
  for (Object* goblin : Object::WithTag("goblin")) goblin->SetLocalScale({-std::abs(goblin->LocalScale().x), 1});
  Run("move-dummy 2 -1\npush-dummy 0 0\nkill 50");
  std::vector<Object*> goblins = Object::WithTag("goblin");
  ASSERT_FALSE(goblins.empty());
  for (int frame = 0; frame < 45; ++frame) {
    RunFrames(1);
    for (const Object* goblin : goblins) ASSERT_LT(goblin->LocalScale().x, 0) << "frame " << frame;
  }
  const auto grown = std::ranges::min(goblins, {}, [](const Object* goblin) { return goblin->LocalScale().x; });
  EXPECT_FLOAT_EQ(grown->LocalScale().x, -2);
  EXPECT_FLOAT_EQ(grown->LocalScale().y, 2);
}

// Only a goblin still to be seen can have bitten last; one that went in its puff is passed over however near it is.
TEST_F(DungeonMonsterScene, TheGoblinThatGrowsIsOneThatIsStillThere) {
  Run(A_CANNON);
  Run("play\nmove-dummy 2 -1\npush-dummy 0 0");
  RunUntil([] { return Object::WithTag("goblin").size() >= 2; }, "two goblins", 15);
  std::vector<Object*> goblins = Object::WithTag("goblin");
  const Vec2 trunk(static_cast<float>(Number("dummy.x")), static_cast<float>(Number("dummy.y")));
  const auto farthest =
      std::ranges::max(goblins, {}, [&](const Object* goblin) { return Distance(goblin->Position(), trunk); });
  for (Object* goblin : goblins) {
    if (goblin != farthest) goblin->Child("goblin_animation").SetActive(false);
  }
  Run("kill 50\nseconds 1");
  for (const Object* goblin : goblins)
    EXPECT_EQ(std::abs(goblin->LocalScale().x) == 2, goblin == farthest) << goblin->Position().x;
}

}  // namespace
}  // namespace zorvath
