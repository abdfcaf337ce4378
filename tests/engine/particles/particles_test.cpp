/*
 * Spawns particle systems from short descriptions, runs the game for a while and checks how many
 * particles live, where they hit and who is told. Two helper components receive the hits: one
 * records the points, the other destroys an object in the middle of the callback.
 */
#include "engine/particles/particles.h"

#include "support/engine_test.h"

namespace zorvath {
namespace {

class HitCounter : public Component {
 public:
  void OnParticleHit(Object&, Vec2 point) override { m_points.push_back(point); }

  std::vector<Vec2> m_points;
};

// Destroys its victim at the first hit that it is told of.
class Destroyer : public Component {
 public:
  void OnParticleHit(Object&, Vec2) override {
    ++m_hits;
    // The reference turns empty once the victim is gone, so later hits are only counted.
    if (m_victim) m_victim->Destroy();
  }

  Ref<Object> m_victim;
  int m_hits = 0;
};

using ParticleSystem = EngineTest;

TEST_F(ParticleSystem, ABurstStartsWhereItsObjectWasLastPutAndCleansUpAfterItself) {
  const Ref<Object> puff = Spawn("Particles: {burst: 12, duration: 0.1, lifetime: 0.5, whenDone: destroy}");
  puff->SetPosition({4, 2});
  RunFrames(1);
  ASSERT_EQ(puff->Get<Particles>().Alive().size(), 12u);
  EXPECT_EQ(puff->Get<Particles>().Alive()[0].position, Vec2(4, 2));
  // Covers the emission of 0.1 s and the lifetime of 0.5 s, after which the object must have
  // removed itself.
  RunSeconds(0.6f);
  EXPECT_FALSE(puff);
}

TEST_F(ParticleSystem, StoppingReachesChildrenAndLetsParticlesLiveOn) {
  Object& fire = Spawn("{Particles: {}, children: {smoke: {Particles: {rate: 30, loop: true, lifetime: 2}}}}");
  auto& smoke = fire.Child("smoke").Get<Particles>();
  RunSeconds(3);
  // 30 a second, each living 2 s, level off at 60. One second after the stop the older half has
  // died, leaving 30.
  EXPECT_NEAR(smoke.Alive().size(), 60, 2);
  fire.Get<Particles>().Stop();
  RunSeconds(1);
  EXPECT_NEAR(smoke.Alive().size(), 30, 2);
  RunSeconds(1.1f);
  EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(ParticleSystem, FastParticlesFromAMirroredEmitterHitTheWallAndBothAreTold) {
  auto& wall = Spawn("{position: [-3, 0], BoxCollider: {size: [0.2, 4]}}").Add<HitCounter>();
  auto& hose = Spawn(R"(
    scale: [-1, 1]
    Particles: {burst: 5, cone: 0, speed: 40, hits: all, diesOnHit: true, reportsHits: true})")
                   .Add<HitCounter>();
  RunSeconds(1);
  ASSERT_EQ(wall.m_points.size(), 5u);
  EXPECT_EQ(hose.m_points, wall.m_points);
  // The wall's near face is at -3 + 0.2 / 2 = -2.9. At speed 40 a particle moves more than a unit
  // a frame, far more than the wall's thickness, so the hit must be found along its path.
  EXPECT_NEAR(wall.m_points[0].x, -2.9f, 0.03f);
}

TEST_F(ParticleSystem, AHitMayDestroyTheEmitterOrWhatWasHit) {
  for (const bool emitterDies : {true, false}) {
    Object& wall = Spawn("{position: [-3, 0], BoxCollider: {size: [0.2, 4]}}");
    Object& hose = Spawn(R"(
      scale: [-1, 1]
      Particles: {burst: 5, cone: 0, speed: 40, hits: all, reportsHits: true, lifetime: 2})");
    const Ref<Object> victim = emitterDies ? &hose : &wall;
    // Both sides aim at the same victim, so one of them destroys its own object from within the
    // callback and the other destroys its opposite.
    for (Object* side : {&wall, &hose}) side->Add<Destroyer>().m_victim = victim;
    const Ref<Destroyer> survivor = (emitterDies ? wall : hose).TryGet<Destroyer>();
    RunSeconds(1);
    EXPECT_FALSE(victim) << (emitterDies ? "the emitter" : "the wall");
    ASSERT_TRUE(survivor);
    EXPECT_GT(survivor->m_hits, 0);
    // Clears the remaining object, so that the second pass starts without it.
    survivor->object().Destroy();
    RunFrames(1);
  }
}

}  // namespace
}  // namespace zorvath
