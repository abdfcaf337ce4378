/*
 * Exercises the pools that lend out and take back objects, from a bare Pool through the timed
 * returns of PoolManager and ExplosionPool to the sizes used in the real game. A pool keeps its
 * objects under a holder, hands out unused ones first, then returned ones, and makes a new one
 * when none is left.
 */
#include "engine/content/content.h"
#include "engine/core/random.h"
#include "game/core/explosion_pool.h"
#include "game/core/pool_manager.h"
#include "support/engine_test.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

class Pools : public EngineTest {
 protected:
  // The constructor runs before SetUp, so the template exists by the time the pool of ten is built
  // from it.
  Pools() { Content::instance().Define("puff.yaml", "name: puff"); }

  std::vector<Ref<Object>> Take(int count) {
    std::vector<Ref<Object>> taken;
    while (std::ssize(taken) < count) taken.emplace_back(m_pool->GetObject());
    return taken;
  }
  void SetUp() override { m_pool.emplace(Object::Create("holder"), std::vector{Template("puff")}, 10); }

  std::optional<Pool> m_pool;
};

TEST_F(Pools, HandOutInTurnThenWhatCameBackThenGrow) {
  // Nine of the ten are out when the fourth comes back. The next request gets the unused tenth,
  // the one after it the returned object, and the third finds nothing left and makes an eleventh.
  const std::vector<Ref<Object>> taken = Take(9);
  m_pool->ReturnObject(*taken[3]);
  EXPECT_NE(Take(1)[0], taken[3]);
  EXPECT_EQ(Take(1)[0], taken[3]);
  EXPECT_EQ(m_pool->Size(), 10u);
  Take(1);
  EXPECT_EQ(m_pool->Size(), 11u);

  // The reset must also gather an object that was moved out of the holder, and shrink the pool
  // from eleven back to ten.
  taken[1]->SetParent(nullptr);
  m_pool->ResetAllPool();
  RunFrames(1);
  EXPECT_FALSE(taken[0]) << "the oldest goes";
  EXPECT_EQ(Object::Named("holder").Children().size(), 10u);
  EXPECT_EQ(Object::Find("puff(Clone)"), nullptr);
}

// A pool of stains grows with the blood on show, which is a look: it must not move the game's draws.
TEST_F(Pools, OfSeveralKindsGrowWithoutTheGamesChance) {
  Content::instance().Define("smoke.yaml", "name: smoke");
  Pool pool(Object::Create("mixed"), {Template("puff"), Template("smoke")}, 1);
  const Generator before = Random::Stream();
  for (int i = 0; i < 20; ++i) pool.GetObject();
  EXPECT_EQ(pool.Size(), 20u);
  // Both sides give the same number only if none of the calls above drew from the game's stream.
  EXPECT_EQ(Random::Stream().Next(), Generator(before).Next());
  EXPECT_EQ(Object::Named("mixed").Children().size(), 20u);
}

TEST_F(Pools, SurviveLosingTheirObjects) {
  // Destroyed without being returned, so the pool has to notice that its objects are gone and
  // still hand out a live one.
  for (const Ref<Object>& object : Take(10)) object->Destroy();
  RunFrames(1);
  EXPECT_TRUE(m_pool->GetObject().IsActive());
}

TEST_F(Pools, HideOnlyTheMiddleOfTheRoom) {
  const Object& atWall = m_pool->GetObject({8.5f, 0});
  const Object& inMiddle = m_pool->GetObject({8.4f, 3.9f});
  m_pool->HideCenterDecals();
  EXPECT_TRUE(atWall.IsActive());
  EXPECT_FALSE(inMiddle.IsActive());
}

TEST_F(Pools, TakeAnObjectBackAfterScaledTime) {
  auto& manager = Spawn("PoolManager: {m_recipes: {teslaHit: {templates: [puff]}}}").Get<PoolManager>();
  auto& mines = Spawn("ExplosionPool: {m_mineWallPref: puff, m_mineCenterPref: puff}").Get<ExplosionPool>();
  // At half speed a delay of 1.5 takes 3 real seconds: both are still there after 2.9 and gone
  // after 3.1.
  Time::SetScale(0.5f);
  RunFrames(1);
  const Object& hit = manager.Spawn(PoolId::teslaHit, {1, 2}, 0, 1.5f);
  Object& blast = mines.GetExplosion(ExplosionType::MINE_CENTER);
  mines.ReturnExplosion(blast, 1.5f);

  RunSeconds(2.9f);
  EXPECT_TRUE(hit.IsActive() && blast.IsActive());
  RunSeconds(0.2f);
  EXPECT_FALSE(hit.IsActive() || blast.IsActive());
}

// Enough that no effect, stain or damage number is made during a usual play.
using GamePools = PlayTest;

TEST_F(GamePools, StartWithAHundredOfEachStainAndTenOfEverythingElse) {
  Run("mode 2");
  for (int id = 0; id <= static_cast<int>(PoolId::sheepExplotion); ++id) {
    const auto pool = static_cast<PoolId>(id);
    // Relies on the order of the enum: the stains come first, up to explosionDecal, and
    // sheepExplotion ends the loop.
    EXPECT_EQ(PoolManager::instance().GetPool(pool).Size(), pool <= PoolId::explosionDecal ? 100u : 10u)
        << EnumName(pool);
  }
}

}  // namespace
}  // namespace zorvath
