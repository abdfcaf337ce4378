/*
 * Plays the water pool, its fish and its swimmers in a running game and checks what can be seen
 * from outside: hits, positions, drag, splashes, sound and colours. A test places a pool first,
 * then starts play, usually with the dummy held at a chosen point, and runs frames until a
 * condition holds or its limit is reached. Readings that serve as a baseline, such as resting
 * sprite orders, have to be taken before play starts. The last tests go without placing a tank for
 * hand mode, or work on the water's outline and tint directly.
 */
#include "game/weapons/environment/water/water.h"

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/content/content.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "game/core/game.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/fire_and_frost.h"
#include "game/weapons/environment/water/fish.h"
#include "game/weapons/environment/water/swimmer.h"
#include "game/weapons/environment/water/water_pool.h"
#include "game/weapons/environment/water/water_shape.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(WaterPool, PlacedWeapon,
                         testing::Values(WeaponCase{.type = WATER_POOL, .zone = "centre", .at = {0, -2.2f}}));

class WaterTest : public WeaponTest {
 protected:
  // The reference is to the pool just placed, and tests keep it across play, stop and level
  // changes. Its Position() is the top left corner of the tank, so its y is also the water's
  // surface.
  WaterPool& PlacePool(Vec2 at, int level = 1) { return Place(WATER_POOL, "centre", at, level).Get<WaterPool>(); }
  // The flag lives on the one shared mixer, not on a pool, so a play that ended without resetting
  // it would be heard outside the water too.
  static bool IsMuffled() { return Audio::instance().mixer().underwater; }
};

TEST_F(WaterTest, TheDummySplashesFloatsAndHearsMuffled) {
  const WaterPool& pool = PlacePool({0, -2.2f});
  Run("play");
  // The fish waiting in the tank splash where they lie as play starts; the dummy falls in through the top.
  const auto splashOnTop = [&] {
    return std::ranges::any_of(World::instance().Objects(), [&](const auto& object) {
      return object->IsActive() && object->Name() == "splash(Clone)" &&
             std::abs(object->Position().y - pool.Position().y) < 0.1f;
    });
  };
  RunUntil(splashOnTop, "a splash on the surface", 2);
  RunUntil(IsMuffled, "the head to go under", 2);
  RunSeconds(4);
  EXPECT_TRUE(Dummy().IsInWater());
  EXPECT_NEAR(Number("dummy.y"), pool.Position().y, 0.7);

  // Leaving the water has to undo both of its effects on the dummy: the muffled sound and the
  // drag, which goes back to 0. The dummy is then put back under so that the stop below happens
  // with the flag set, which shows that ending play clears it without the dummy ever leaving the
  // tank.
  Run("move-dummy 6 0\nframes 3");
  EXPECT_FALSE(Dummy().IsInWater() || IsMuffled());
  EXPECT_EQ(Dummy().mainBody().rigidbody().Drag(), 0);
  Run("move-dummy 0 -2\nframes 3");
  EXPECT_TRUE(IsMuffled());
  Run("stop");
  EXPECT_FALSE(IsMuffled());
}

// The same pool is used at both levels: the second pass upgrades it in place after a full play, so
// it also shows that spent fish do not carry over.
TEST_F(WaterTest, EveryFishBitesUntilItIsSpentAndIsBackForTheNextPlay) {
  const WaterPool& pool = PlacePool({5, -1});
  for (const auto& [level, count] : {std::pair{1, 5}, {2, 10}}) {
    SCOPED_TRACE(level);
    Run(Format("level 21 {}", level));
    ASSERT_EQ(std::ssize(pool.fish()), count);
    PlayWithDummyHeldAt({5, -0.8f});
    RunUntil([&pool] { return std::ranges::all_of(pool.fish(), &Fish::IsSpent); }, "the last bite", 15);
    EXPECT_EQ(pool.ammo(), 0);
    // The sum comes out exact only if each fish uses up its whole ammo and no hit is counted
    // twice. With 3 bites a fish and a damage of 2, for example, five fish would make 30 and ten
    // would make 60. Since the second pass expects its own product alone, hits must start again
    // from zero with each play.
    EXPECT_EQ(Hits(WATER_POOL), count * pool.fish().front()->GetMaxAmmo() * pool.GetDamage());
    Run("stop");
    for (const Ref<Fish>& fish : pool.fish()) EXPECT_TRUE(pool.water().Contains(fish->Position()) && !fish->IsSpent());
  }
}

TEST_F(WaterTest, AFishBitesByTheTimeItHasHungOnAndIsDrawnInFrontOnceSpent) {
  const WaterPool& pool = PlacePool({5, -1});
  Fish& fish = *pool.fish().front();
  // Gathers the order of each sprite below the fish, in a fixed sequence, so that two snapshots
  // can be compared element by element.
  const auto orders = [&fish] {
    std::vector<int> all;
    for (const Sprite* sprite : fish.object().GetAllBelow<Sprite>()) all.push_back(sprite->Order());
    return all;
  };
  const std::vector<int> resting = orders();
  std::optional<std::int64_t> latched;
  // Only the change to latched sets the frame; letting go leaves it as it was, so the bites below
  // are still measured from the latch.
  fish.latchChanged.Subscribe(Game::instance(), [&](bool on) {
    if (on) latched = Time::Frame();
  });
  PlayWithDummyHeldAt({5, -0.8f});
  RunUntil([&] { return latched.has_value(); }, "a latch", 10);
  std::vector<std::int64_t> bites;
  // Compares the ammo with that of the frame before and notes the frame in which it fell. The last
  // bite makes the fish spent, which ends the loop before its body can run, so that bite is added
  // after the loop.
  for (int ammo = fish.ammo(); !fish.IsSpent(); RunFrames(1)) {
    if (fish.ammo() < std::exchange(ammo, fish.ammo())) bites.push_back(Time::Frame() - *latched);
  }
  bites.push_back(Time::Frame() - *latched);
  // Half a second is fifteen frames, the frame of the latch among them.
  ASSERT_EQ(std::ssize(bites), fish.GetMaxAmmo());
  // The latch frame counts as the first of the fifteen, so the first bite is 14 frames after it,
  // the second 29 and the third 44.
  for (std::size_t i = 0; i < bites.size(); ++i) EXPECT_EQ(bites[i], 14 + 15 * static_cast<std::int64_t>(i));
  // Once spent, all the fish's sprites move up by the same 100, which keeps their order among
  // themselves; stop has to take the shift back.
  std::vector<int> raised = resting;
  for (int& order : raised) order += 100;
  EXPECT_EQ(orders(), raised);
  Run("stop");
  EXPECT_EQ(orders(), resting);
}

TEST_F(WaterTest, FishChooseTheirPreyOnTheirOwnHalfSecondBeat) {
  const WaterPool& pool = PlacePool({5, -1});
  PlayWithDummyHeldAt({-5, 0});
  // The animator's flag stands for the choice of prey here, so a fish counts as soon as it gives
  // chase, well before it bites.
  const auto chasing = [&pool] {
    return std::ranges::count_if(pool.fish(), [](const Ref<Fish>& fish) {
      return fish->Child("fish_holder/fish_animation").Get<Animator>().GetBool("chase");
    });
  };
  // Each fish keeps its beat while it swims, prey or none: a dummy that comes in is not chased by all of them at
  // once, but by every one within the next beats.
  RunSeconds(2);
  Run("move-dummy 5 -1.5");
  // Two frames are far less than a half-second beat, so at least one fish should not have chosen
  // yet. If they all looked for prey on the same frame, or on every frame, the check below could
  // fail.
  RunFrames(2);
  EXPECT_LT(chasing(), std::ssize(pool.fish()));
  RunUntil([&] { return chasing() == std::ssize(pool.fish()); }, "every fish to give chase", 1.5f);
}

// The fish are frozen before play starts. Four seconds beside the dummy must bring no hit, and
// then one has to come within the next six, so the frost is shown to wear off and not to disable
// the fish for good.
TEST_F(WaterTest, AFrozenFishDoesNotBite) {
  const WaterPool& pool = PlacePool({5, -1});
  for (const Ref<Fish>& fish : pool.fish()) fish->Get<FireAndFrost>().Freez();
  PlayWithDummyHeldAt({5, -0.8f});
  Run("seconds 4\nexpect hits.21 == 0\nuntil hits.21 > 0 within 6");
}

TEST_F(WaterTest, MostFishSurviveTheirLeapsAndAStrandedOneFlops) {
  const WaterPool& pool = PlacePool({5, -1}, 2);
  PlayWithDummyHeldAt({-5, 0});
  RunSeconds(20);
  // Level 2 has ten fish, so at most two may have ended up at or below -3 after twenty seconds of
  // leaping.
  EXPECT_GE(std::ranges::count_if(pool.fish(), [](const auto& fish) { return fish->Position().y > -3; }), 8);

  Fish& fish = *pool.fish().front();
  // Puts one fish to the left of the tank, whose corner is at x = 5, and lets it drop to the floor
  // before the flops are counted.
  fish.object().SetPosition({0, -3.5f});
  RunUntil([&fish] { return fish.Position().y < -3.9f; }, "the fall", 2);
  // Each flop pushes it up by twenty times 2 to 3 over a physics step.
  std::vector<float> flops;
  bool rising = false;
  for (int frame = 0; frame < 12 * Time::FRAME_RATE; ++frame) {
    const Vec2 before = fish.Get<Body>().Velocity();
    RunFrames(1);
    const float lift = fish.Get<Body>().Velocity().y - before.y;
    // A bounce on landing lifts it by less.
    if (!std::exchange(rising, lift > 3) && lift > 3) flops.push_back(lift);
  }
  ASSERT_GE(flops.size(), 4u);
  EXPECT_GT(std::accumulate(flops.begin(), flops.end(), 0.f) / static_cast<float>(flops.size()), 4.3f);
}

TEST_F(WaterTest, APartSplashesAtFullSizeHoweverSlowlyItComesIn) {
  const Water& water = PlacePool({0, -2.2f}).Child("water").Get<Water>();
  PlayWithDummyHeldAt({0, -2.2f});
  RunFrames(2);
  std::vector<const Object*> splashes;
  for (const auto& object : World::instance().Objects()) {
    if (object->IsActive() && object->Name() == "splash(Clone)") splashes.push_back(object.get());
  }
  const auto wet =
      std::ranges::count_if(Dummy().allPart(), [&](const auto& part) { return water.Contains(part->Position()); });
  ASSERT_GT(wet, 0);
  // There may be more splashes than wet parts, since the fish in the tank make their own.
  EXPECT_GE(std::ssize(splashes), wet) << "each part at rest in the water still splashes";
  for (const Object* splash : splashes) EXPECT_EQ(splash->LocalScale(), Vec2(1, 1));
}

// A thing splashes through the side of the tank that it is beyond, outwards; one that is already inside when it
// first counts as in the water splashes where it is, upwards.
TEST_F(WaterTest, ASplashGoesThroughTheSideThatTheThingComesInBy) {
  struct Row {
    Vec2 at, splash;  // from the tank's top left corner
    float angle;
  };
  // The tank is 3 by 3 here. The first drop is 0.1 above the top and with its radius of 0.2
  // already reaches the water, so its splash is moved down onto the edge at y = 0. The second is
  // 0.1 below the bottom and splashes at -3, turned by 180 degrees. The last is inside and keeps
  // its own position.
  const Row rows[] = {
      {{1.2f, 0.1f}, {1.2f, 0}, 0},     {{0.8f, -3.1f}, {0.8f, -3}, 180},  {{-0.1f, -1.4f}, {0, -1.4f}, 90},
      {{3.1f, -2.2f}, {3, -2.2f}, -90}, {{0.6f, -1.5f}, {0.6f, -1.5f}, 0},
  };
  const Vec2 corner = PlacePool({5, -1}).Position();
  PlayWithDummyHeldAt({-5, 0});
  // Without gravity the drop stays where the row puts it; a falling one could shift by more than
  // the 0.001 allowed for the splash.
  Content::instance().Define("test/drop.yaml", "Body: {gravityScale: 0}\nCircleCollider: {radius: 0.2}\nSwimmer: {}");
  for (const Row& row : rows) {
    Object& drop = Template("test/drop").Instantiate(corner + row.at);
    RunFrames(2);
    const auto splashes = std::ranges::count_if(World::instance().Objects(), [&](const auto& object) {
      return object->IsActive() && object->Name() == "splash(Clone)" &&
             Distance(object->Position(), corner + row.splash) < 1e-3f && std::abs(object->Angle() - row.angle) < 0.1f;
    });
    EXPECT_EQ(splashes, 1) << "from " << row.at.x << ", " << row.at.y;
    drop.Destroy();
    RunSeconds(1);
  }
}

TEST_F(WaterTest, ASwimmerIsSlowedLiftedAndCanMakeItSpark) {
  const WaterPool& pool = PlacePool({5, -1});
  const Particles& sparks = pool.Child("water/lighting").Get<Particles>();
  PlayWithDummyHeldAt({-5, 0});
  Content::instance().Define("test/float.yaml",
                             "Body: {}\nCircleCollider: {radius: 0.2}\n"
                             "Swimmer: {m_drag: 0.5, m_buoyancy: 1.5}");
  Object& buoy = Template("test/float").Instantiate({5, -2});
  buoy.Get<Swimmer>().m_electrifies = true;
  RunSeconds(0.3f);
  EXPECT_GT(buoy.Get<Body>().Velocity().y, 2);
  // In the water the body takes the drag of its Swimmer, and the sparks last only as long as a
  // swimmer that electrifies is in there.
  EXPECT_EQ(buoy.Get<Body>().Drag(), 0.5f);
  EXPECT_TRUE(sparks.IsEmitting());
  buoy.Destroy();
  RunFrames(3);
  EXPECT_FALSE(sparks.IsEmitting());
}

TEST_F(WaterTest, AFishLetGoInTheFloodHuntsWithItsOwnDamage) {
  PlayWithDummyHeldAt({0, -1});
  WaterPool& flood = WaterPool::CreateForHandMode();
  flood.object().SetPosition({-10, 1});
  Fish& fish = Template("weapons/environment/water/fish").Instantiate({-6, 3}).Get<Fish>();
  // The fish gets its damage of 7 here, and the total below is built from that number and not from
  // the flood's own damage.
  fish.InitForHandMode(flood, 7);
  RunUntil([&fish] { return fish.IsSpent(); }, "the last bite", 15);
  EXPECT_EQ(Hits(WATER_POOL), 7 * fish.GetMaxAmmo());
  // Switching the water off while the dummy is in it must release the dummy and the sound just as
  // leaving it would.
  flood.object().SetActive(false);
  EXPECT_FALSE(Dummy().IsInWater() || IsMuffled());
}

TEST_F(WaterTest, ItsOutlineTakesANewWaveAndItsColoursTakeBlood) {
  auto& shape = PlacePool({5, -1}).water().Get<WaterShape>();
  // At speed 0 frames still run but game time stands still, so the change in the outline can be
  // put down to the new wave alone.
  Game::instance().SetSpeed(0);
  RunFrames(3);
  const Vec2 corner = shape.outline().front();
  shape.CreateNextWave();
  RunFrames(1);
  EXPECT_GT(Length(shape.outline().front()), Length(corner) + 0.05f);

  constexpr Color BLUE{0, 0.5f, 1, 1};
  // Without blood the tint returns the colour unchanged. At full blood a colour that had no red
  // and full blue must come out with more red than blue.
  EXPECT_EQ(shape.Tinted(BLUE), BLUE);
  shape.SetBlood(1);
  EXPECT_GT(shape.Tinted(BLUE).r, shape.Tinted(BLUE).b);
}

}  // namespace
}  // namespace zorvath
