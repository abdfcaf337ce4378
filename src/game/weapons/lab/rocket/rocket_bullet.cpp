/*
 * Flies a projectile at one ragdoll part at constant speed and ends it in an explosion. Each
 * PhysicsStep checks the target, drops a detour point that has been reached, and then sets
 * velocity and angle afresh, so it turns at once. Detours come from two teleport events: the
 * dummy's passage queues two points, and the rocket's own arrival replaces them with one beyond
 * the exit. A touch or the loss of the last live part leads to Boom, after which m_isExploded
 * makes later steps and touches do nothing.
 */
#include "game/weapons/lab/rocket/rocket_bullet.h"

#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/game.h"
#include "game/core/pool_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/grid_element.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/bullet_stat.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/environment/teleport/teleportable.h"
#include "game/weapons/lab/rocket/rocket.h"

namespace zorvath {
namespace {

// A rocket this near a teleport lines up in front of its mouth, and then flies in.
constexpr float TELEPORT_REACH = 5, LINE_UP_DISTANCE = 1.2f, ARRIVAL_DISTANCE = 0.2f;
constexpr float SCORCH_SCALE = 0.6f, BLAST_SECONDS = 1.5f;
constexpr float FATALITY_PUSH_SHARE = 1.f / 3;

// Lets a rocket's particles outlive it.
void LeaveBehind(Particles& particles) {
  particles.object().SetParent(nullptr);
  particles.object().DestroyAfter(BLAST_SECONDS);
}

}  // namespace

REGISTER_COMPONENT(RocketBullet);

void RocketBullet::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_speed, m_isInFatality, m_rocket, m_chicken, m_smoke, m_feathers);
}

void RocketBullet::OnCreate() {
  // The event is shared, so each rocket hears of every passage, and FollowThrough sorts them out
  // by distance.
  Teleportable::DummyTeleported().Subscribe(*this, [this](const Passage& passage) { FollowThrough(passage); });
  Get<Teleportable>().arrived.Subscribe(*this, [this](const Passage& passage) {
    // It clears the exit before it turns.
    m_detour = {passage.point + passage.direction * LINE_UP_DISTANCE};
  });
}

void RocketBullet::SetRagdollPart(RagdollPart& part) { m_part = part; }
void RocketBullet::SetMainRocketgun(Rocket& launcher) { m_mainRocketGun = launcher; }

void RocketBullet::SetAsChicken() {
  m_chicken->SetActive(true);
  m_rocket->SetActive(false);
}

void RocketBullet::FollowThrough(const Passage& passage) {
  const float middle = -passage.entry.Get<GridElement>().Size().y / 2;
  const Vec2 inFront = passage.entry.ToWorld({LINE_UP_DISTANCE, middle});
  // The list is used from the back: inFront is flown to first, then the point as far behind the
  // mouth, which takes the rocket through it.
  if (Distance(Position(), inFront) < TELEPORT_REACH)
    m_detour = {passage.entry.ToWorld({-LINE_UP_DISTANCE, middle}), inFront};
}

void RocketBullet::PhysicsStep() {
  if (!m_part || m_isExploded) return;
  if (!m_isInFatality && !KeepLiveTarget()) return Boom();
  // A step must stay under 0.4 units, twice the arrival distance, or the rocket could hop back and
  // forth over the point. At the default speed of 8 that means steps under 0.05 seconds.
  if (!m_detour.empty() && Distance(Position(), m_detour.back()) < ARRIVAL_DISTANCE) m_detour.pop_back();
  SteerAt(m_detour.empty() ? m_part->GetPosition() : m_detour.back());
  // The way it really went, pushed or held: nothing on its first step.
  if (m_prevPos) Achievement41::Progress(Distance(Position(), *m_prevPos));
  m_prevPos = Position();
}

bool RocketBullet::KeepLiveTarget() {
  if (!m_part->isDead()) return true;
  const RagdollParts& alive = m_part->GetRagdoll().aliveParts();
  // The first live part in the list is taken, however far away it is.
  if (!alive.empty()) m_part = alive.front();
  return !alive.empty();
}

void RocketBullet::SteerAt(Vec2 target) {
  const Vec2 direction = Normalized(target - Position());
  Get<Body>().SetVelocity(direction * m_speed);
  object().SetAngle(AngleOf(direction));
  // No chicken flies on its back.
  m_chicken->SetLocalScale({1, Sign(direction.x)});
}

void RocketBullet::OnTriggerEnter(Collider& other) {
  // It lasts to the end of the frame, and may touch more parts by then.
  RagdollPart* touched = PartOf(other);
  if (!touched || m_isExploded) return;
  const auto& stat = Get<BulletStat>();
  // The damage goes before Boom, which picks the explosion's layer by whether the dummy is dead
  // after this hit.
  if (m_mainRocketGun) m_mainRocketGun->SetRealDemage(Position(), static_cast<float>(stat.m_damage), stat.m_impulse);
  Boom();
  if (touched->GetRagdoll().m_isOnRocket) Achievement43::Progress();
  if (m_isInFatality && m_part) {
    // The push points towards the rocket's own target, whichever part was touched; an impulse of 9
    // gives 3.
    touched->SetImpuls(Normalized(m_part->GetPosition() - Position()) * stat.m_impulse * FATALITY_PUSH_SHARE);
  }
}

void RocketBullet::Boom() {
  if (std::exchange(m_isExploded, true)) return;
  object().Destroy();
  m_smoke->Stop();
  // The smoke has to be detached in this frame, since as a child it would go with the destroyed
  // rocket.
  LeaveBehind(*m_smoke);
  if (m_chicken->IsSwitchedOn()) {
    m_feathers->Play();
    LeaveBehind(*m_feathers);
  }

  const bool inScene = Game::IsFatalityNow();
  const PoolId pool = inScene ? PoolId::rocketBulletExplosionFatality : PoolId::rocketBulletExplosion;
  const bool killing = m_part && m_part->GetRagdoll().isDead();
  PoolManager::instance()
      .Spawn(pool, Position(), 0, BLAST_SECONDS)
      .SetLayerOfSubtree(inScene || killing ? "fatality" : "Default");
  DecalManager::instance().SpawnExplotionDecal(Position(), SCORCH_SCALE);
  DecalManager::instance().SpawnAllBlood(nullptr, Position(), object().Right());
  SoundManager::PlayRocketExplosion(1);
}

}  // namespace zorvath
