/*
 * Flies a sheep into the dummy and blows it up on contact. Attack sets the target and switches on
 * the trail; from then on Update speeds it up and steers it every frame, while PhysicsStep
 * measures the distance covered in play. OnTriggerEnter leads to HitRagdoll, which deals the
 * blast, spills blood and leaves the trail behind. Contacts count once m_isReady is set, by the
 * Ready action or by the launch itself.
 */
#include "game/weapons/dungeon/sheep/sheep.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/core/functions.h"
#include "game/core/game.h"
#include "game/core/pool_manager.h"
#include "game/core/sound/weapon_sound.h"
#include "game/grid/weapon_type.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

constexpr float TIME_TO_FULL_SPEED = 0.5f;
constexpr float APPEAR_VOLUME = 0.3f, LAUNCH_VOLUME = 0.6f;
// Seconds that the blast and the trail outlast the sheep.
constexpr float BLAST_TIME = 2.5f, TRAIL_TIME = 3;
constexpr int MIN_SPLASHES = 4, MAX_SPLASHES = 7;
constexpr float SPLASH_SCATTER = 0.5f;

}  // namespace

REGISTER_COMPONENT(Sheep);

void Sheep::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_damage, m_impulseRadius, m_speed, m_animator, m_particles, m_audioSource);
  DECLARE_ACTIONS(fields, &Sheep::Ready, &Sheep::PlayAppearFX);
}

void Sheep::PlayAppearFX() { WeaponSound::PlaySheepAppear(m_audioSource, APPEAR_VOLUME); }

void Sheep::Attack(RagdollPart& part) {
  // A second launch is ignored, so the first target stands and the sound does not start again.
  if (std::exchange(m_isFlying, true)) return;
  m_isReady = true;
  m_targetPart = part;
  m_animator->SetTrigger("fly");
  m_particles->SetActive(true);
  WeaponSound::PlayRocketLaunch(m_audioSource, LAUNCH_VOLUME);
}

void Sheep::Update() {
  if (!m_targetPart) return;
  KeepLiveTarget();
  // With m_speed 2 it gains 4 units a second each second, and so reaches full speed after half a
  // second.
  m_currentSpeed = MoveTowards(m_currentSpeed, m_speed, m_speed / TIME_TO_FULL_SPEED * Time::Delta());
  const float heading = AngleOf(m_targetPart->GetPosition() - Position());
  object().SetAngle(heading);
  // Mirrored when it heads left, or it would fly upside down: at 180 degrees Right().x is -1, and
  // so is the y scale. This reads the angle set just above.
  object().SetLocalScale({1, Sign(object().Right().x)});
  Get<Body>().SetVelocity(Direction(heading) * m_currentSpeed);
}

void Sheep::KeepLiveTarget() {
  const Ragdoll& ragdoll = m_targetPart->GetRagdoll();
  // It changes over only while the dummy lives and has a live part to pick from; otherwise it
  // keeps flying at the dead one.
  if (!m_targetPart->isDead() || ragdoll.isDead() || ragdoll.aliveParts().empty()) return;
  m_targetPart = Random::Pick(ragdoll.aliveParts());
}

// Without this the first step would count the way from the default position as flight.
void Sheep::OnCreate() { m_prevPos = Position(); }

// What it really moved, pushed or not. It remembers its place in building too, so that carrying the launcher about
// before the play is no flight.
void Sheep::PhysicsStep() {
  const Vec2 position = Position();
  if (Game::state() == GameState::play) Achievement198::Progress(Length(position - m_prevPos));
  m_prevPos = position;
}

void Sheep::OnTriggerEnter(Collider& other) {
  RagdollPart* part = PartOf(other);
  if (part && m_isReady && Game::state() == GameState::play) HitRagdoll(*part);
}

void Sheep::HitRagdoll(RagdollPart& part) {
  // Several parts can touch it before it is gone, and the blast must happen once.
  if (IsDoomed()) return;
  object().Destroy();

  Ragdoll& ragdoll = part.GetRagdoll();
  Functions::ExplotionDamageAndImpulse(ragdoll, Position(), m_impulseRadius, m_impulseRadius, m_damage, M_SHEEP,
                                       nullptr);
  DecalManager::instance().SpawnExplotionDecal(Position(), 1);
  SpillBlood(part);
  Object& boom = PoolManager::instance().Spawn(PoolId::sheepExplotion, Position(), 0, BLAST_TIME);
  // Chosen after the damage, because this very blast may have killed the dummy.
  boom.SetLayerOfSubtree(ragdoll.isDead() ? "fatality" : "weapon");

  // Cut loose, or it would go down with the sheep. A sheep hit while waiting never had it switched
  // on, hence the next line.
  m_particles->SetParent(nullptr);
  m_particles->SetActive(true);
  m_particles->Get<Particles>().Stop();
  m_particles->DestroyAfter(TRAIL_TIME);
  WeaponSound::PlaySheepExplotion(m_particles->Get<SoundSource>(), 1);
}

void Sheep::SpillBlood(RagdollPart& part) const {
  for (int left = Random::Int(MIN_SPLASHES, MAX_SPLASHES); left > 0; --left) {
    const float dx = Random::Range(-SPLASH_SCATTER, SPLASH_SCATTER);
    const Vec2 position = part.GetPosition() + Vec2{dx, Random::Range(-SPLASH_SCATTER, SPLASH_SCATTER)};
    // A whole number of radians, which scatters the aims all round.
    const auto turn = static_cast<float>(Random::Int(0, 359));
    const Vec2 aim{std::cos(turn), std::sin(turn)};
    DecalManager::instance().SpawnAllBlood(&part, position, aim, Random::Range(1, 1.5f));
  }
}

}  // namespace zorvath
