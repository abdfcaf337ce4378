/*
 * Runs a cycle of ready, attack and reload. The sensors hand in bodies; a live part or a fish
 * wakes a ready hole, and while it is open each new body joins m_bodies, loses its gravity and
 * gains drag. Update runs the clocks, pulls and hurts what is on that list, and bends the lens.
 * StopSuck empties the list and gives the bodies their gravity back, so each way of closing the
 * hole has to go through it.
 */
#include "game/weapons/lab/blackhole/blackhole.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/circle_progressor.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/lab/blackhole/blackhole_mesh.h"
#include "game/weapons/lab/blackhole/blackhole_ray.h"
#include "game/weapons/lab/monstro/monstro.h"
#include "game/weapons/lab/sawgun/suriken.h"

namespace zorvath {
namespace {

using enum Blackhole::HoleState;

constexpr float GRAVITY_CONSTANT = 0.000667f, MAX_STRENGTH = 10;
// The impulse in a second, for each unit of strength.
constexpr float PULL_RATE = 3;
constexpr float TORQUE = 1;
constexpr float MAX_DISPLACEMENT = 0.007f, DISPLACEMENT_RATE = 0.1f;
constexpr std::size_t BLEEDING_BODIES = 3;
constexpr float BLOOD_SCALE = 1.3f;
constexpr float SWITCH_VOLUME = 0.7f;

}  // namespace

REGISTER_COMPONENT(Blackhole);
REGISTER_COMPONENT(BlackholeSensor);

void BlackholeSensor::OnTriggerEnter(Collider& other) {
  const Object& entered = other.object();
  // A dead part or a bullet can be captured by an open hole, but does not wake a ready one.
  const bool wakes = LivePartOf(other) || entered.HasTag("water_fish");
  Body* body = other.TryGet<Body>();
  if (body && (wakes || PartOf(other) || entered.HasTag("bullet")))
    object().GetAbove<Blackhole>().AddRigidBody(*body, wakes);
}

void Blackhole::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_maxActiveTime, m_maxReloadTime, m_maxDamageDelay, m_maxAttacks, blackholeMass, m_drag,
                 m_anim, m_blackholeMesh, m_raysHolder, m_sensors, m_progressor);
}

void Blackhole::InitLevel(int level) { BaseWeapon::InitLevel(GameMode::IsDesertMode() ? 1 : level); }

void Blackhole::ResetForPlayMode() {
  // The sensors stay off while building, so no body enters the list through them then.
  m_sensors->SetActive(true);
  m_raysHolder->SetActive(m_lvl >= 2);
}

void Blackhole::ResetForBuildingMode() {
  m_sensors->SetActive(false);
  m_raysHolder->SetActive(false);
  m_currDisplacement = 0;
  m_blackholeMesh->SetDisplacement(0);
  m_attacks = 0;
  m_progressor->SetVals(1.f);
  // This comes before the check for a finishing scene, so the bodies are let go even when the hole
  // keeps its open look.
  StopSuck();
  SetActiveIdleSound(false);
  // A hole that has killed stays open through its finishing scene.
  if (Game::IsFatalityNow()) return;
  m_blackholeState = S_READY;
  SetActiveLook(false);
  // Undoes the move to the fatality layer that a killing hit makes in DealDamageToAllParts.
  m_anim->object().SetLayerOfSubtree("weapon");
}

// -- Waking and resting

void Blackhole::AddRigidBody(Body& body, bool turnOn) {
  // Waking comes first, so that the body that wakes the hole passes the next check and is captured
  // too.
  if (m_blackholeState == S_READY && turnOn) Activate();
  // A body that enters again, or through another sensor, is not listed twice; a second entry would
  // double its pull.
  if (m_blackholeState != S_ATTACK || std::ranges::count(m_bodies, &body, &Ref<Body>::get) > 0) return;
  m_bodies.emplace_back(body);
  body.SetGravityScale(0);
  body.SetDrag(m_drag);
  if (body.TryGet<MonstroSensor>()) Achievement105::Progress();
  if (body.TryGet<Suriken>()) Achievement67::Progress();
}

void Blackhole::Activate() {
  m_blackholeState = S_ATTACK;
  m_stateTime = 0;
  // The damage clock starts full, so the first hurt comes with the next update and not a whole
  // delay later.
  m_currDamageDelay = m_maxDamageDelay;
  SetActiveLook(true);
  SetActiveIdleSound(true);
  Achievement30::AddActivation(Time::Now());
  Achievement78::Progress(GetWeaponType());
}

// Ends one attack and counts it. After the first of three the progressor gets 2 of 3; after the
// last, UpdateResting no longer makes the hole ready, and it rests until a building reset clears
// the count.
void Blackhole::Rest() {
  m_blackholeState = S_RELOAD;
  m_stateTime = 0;
  StopSuck();
  SetActiveLook(false);
  SetActiveIdleSound(false);
  if (++m_attacks == m_maxAttacks) Achievement47::Progress();
  m_progressor->SetVals(m_maxAttacks - m_attacks, m_maxAttacks);
}

void Blackhole::SetActiveLook(bool active) {
  m_anim->SetBool("active", active);
  for (BlackholeRay* ray : m_raysHolder->GetAllBelow<BlackholeRay>()) ray->SetOn(active);
}

// Switching off acts only on a source that loops, and clears the loop, so resetting a hole that is
// already quiet plays no closing sound.
void Blackhole::SetActiveIdleSound(bool on) {
  const Ref<SoundSource> source = audioSource();
  if (on) {
    SoundManager::SetIdleSound(source, WeaponSoundType::BLACKHOLE_IDLE);
    SoundManager::PlaySoundWeapon(source, WeaponSoundType::BLACKHOLE_START, SWITCH_VOLUME);
  } else if (source && source->Loops()) {
    source->Stop();
    source->SetLoop(false);
    SoundManager::PlaySoundWeapon(source, WeaponSoundType::BLACKHOLE_END, SWITCH_VOLUME);
  }
}

void Blackhole::Update() {
  m_stateTime += Time::Delta();
  if (m_blackholeState == S_ATTACK) UpdateActive();
  if (m_blackholeState == S_RELOAD) UpdateResting();
  m_anim->SetBool("ready", m_blackholeState == S_READY);

  const bool bends = m_blackholeState == S_ATTACK && !Game::IsFatalityNow();
  // At 0.1 a second the lens takes 0.07 seconds to reach 0.007, and as long to flatten again.
  m_currDisplacement = MoveTowards(m_currDisplacement, bends ? MAX_DISPLACEMENT : 0, DISPLACEMENT_RATE * Time::Delta());
  m_blackholeMesh->SetDisplacement(m_currDisplacement);
}

void Blackhole::UpdateActive() {
  // The damage clock runs on through a finishing scene, which takes no hurt.
  m_currDamageDelay += Time::Delta();
  if (!Game::IsFatalityNow()) {
    if (m_currDamageDelay > m_maxDamageDelay) DealDamageToAllParts();
    UpdateSuck();
  }
  if (m_stateTime > m_maxActiveTime) Rest();
}

void Blackhole::UpdateResting() {
  if (m_stateTime > m_maxReloadTime && m_attacks < m_maxAttacks) m_blackholeState = S_READY;
}

// -- The pull

void Blackhole::UpdateSuck() {
  // Drops the references that have become null, since the loop uses each body without a check.
  std::erase(m_bodies, nullptr);
  for (const Ref<Body>& body : m_bodies) {
    const Vec2 toCentre = GetCenterPos() - body->Position();
    // With the default mass the product is 6670, so the strength stays at its limit of 10 up to a
    // distance of about 25.8, and beyond that falls with the square of the distance.
    const float strength = std::min(blackholeMass * GRAVITY_CONSTANT / LengthSquared(toCentre), MAX_STRENGTH);
    // Scaled by the frame time: at the limit the impulse comes to 30 a second, whatever the frame
    // rate.
    body->AddImpulse(Normalized(toCentre) * (strength * PULL_RATE * Time::Delta()));
    body->AddTorque(TORQUE);
    // Each frame, since another hole may have let the dummy go.
    const auto* part = body->TryGet<RagdollPart>();
    if (part && !part->isDead()) part->GetRagdoll().m_inBlackhole = true;
  }
}

void Blackhole::StopSuck() {
  // Takes the whole list out first, so a later call finds it empty and leaves alone the bodies
  // that were already let go.
  for (const Ref<Body>& body : std::exchange(m_bodies, {})) {
    if (!body) continue;
    body->SetGravityScale(1);
    body->SetDrag(0);
    if (const auto* part = body->TryGet<RagdollPart>()) part->GetRagdoll().m_inBlackhole = false;
  }
  Achievement105::Reset();
}

void Blackhole::DealDamageToAllParts() {
  m_currDamageDelay = 0;
  // A killing hit empties the list.
  const std::vector bodies = m_bodies;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    auto* part = bodies[i] ? bodies[i]->TryGet<RagdollPart>() : nullptr;
    if (!part) continue;
    part->GetRagdoll().DealDamage(part->GetPartType(), m_damage, GetWeaponType(), &object());
    // Only the first three places of the list bleed, and a fish or a bullet there uses up its
    // place.
    if (i >= BLEEDING_BODIES) continue;
    DecalManager::instance().SpawnAllBlood(part, part->GetPosition(),
                                           Direction(static_cast<float>(Random::Effects().Int(0, 359))), BLOOD_SCALE);
  }
  if (!m_ragdoll || !m_ragdoll->isDead() || GameMode::IsDesertMode()) return;
  // Gives the hole a full m_maxActiveTime from the kill, so that it does not close early in the
  // finishing scene.
  m_stateTime = 0;
  m_anim->object().SetLayerOfSubtree("fatality");
}

}  // namespace zorvath
