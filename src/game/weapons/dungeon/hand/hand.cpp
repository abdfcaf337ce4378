/*
 * Keeps a set of rays on the part under attack, with the animation, particles and sound that go
 * with them. OnShot stores the target and starts a run if none is under way; CreateBullet then
 * renews the waves while the run lasts, and StopAttaking ends it. Update does the rest by the
 * frame: it fades and steers the rays, and plays a sound that was ordered a moment before. The
 * hands share one count of those sounding, so each must leave it when it falls silent.
 */
#include "game/weapons/dungeon/hand/hand.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/dungeon/hand/hand_ray.h"

namespace zorvath {
namespace {

// Opacity a second.
constexpr float FADE_IN_SPEED = 2, FADE_OUT_SPEED = 8;
constexpr float SOUND_DELAY = 0.05f;
constexpr float ACTION_VOLUME = 0.6f, STOP_VOLUME = 0.42f, SCENE_STOP_VOLUME = 0.7f;
constexpr float VOLUME_STEP = 0.05f, MIN_VOLUME = 0.15f;
constexpr float MIN_BLOOD_SCALE = 0.5f, MAX_BLOOD_SCALE = 0.6f;

float AmongOtherHands(float volume) {
  // Each sounding hand takes off 0.05, down to a floor of 0.15: with three of them, 0.6 becomes
  // 0.45.
  return std::max(volume - VOLUME_STEP * static_cast<float>(Hand::idleSounds()), MIN_VOLUME);
}

}  // namespace

REGISTER_COMPONENT(Hand);

void Hand::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_handAnim, m_particles, m_healParticles, m_hitParticles, m_rayStartPos, m_rays, m_rayCount,
                 m_startFadeOffset, m_endFadeOffset);
  DECLARE_ACTIONS(fields, &Hand::CreateBullet);
}

void Hand::Start() {
  BaseWeapon::Start();
  m_originalRotationSpeed = m_rotationSpeed;
}

void Hand::CreateRay() {
  // The rays are appended, so a second call would add another m_rayCount of them.
  for (int i = 0; i < m_rayCount; ++i) {
    auto& ray = Object::Create("ray", m_rayStartPos.get()).Add<HandRay>();
    ray.SetSortingLayer("FX");
    m_rays.emplace_back(ray);
  }
}

void Hand::ResetForPlayMode() { m_rotationSpeed = m_originalRotationSpeed; }

void Hand::ResetForBuildingMode() {
  m_soundDelay = m_rayAlpha = 0;
  m_inRun = false;
  for (const Ref<HandRay>& ray : m_rays) ray->Reset();
  for (const Ref<Particles>& particles : {m_particles, m_healParticles, m_hitParticles}) particles->Stop();
  m_handAnim->Restart();
  Get<SoundSource>().Stop();
  // Stopping the source does not touch the shared count, so the hand has to be taken off it here.
  SetSounding(false);
}

// -- The attack

void Hand::OnShot(RagdollPart& part, float /*distance*/) {
  ChangeState(S_AIM);
  // Stored before the run begins and renewed with each shot, so the rays follow when the target
  // part changes. The shot itself does no damage here.
  m_targetPart = part;
  if (!m_inRun) BeginRun();
  DecalManager::instance().SpawnAllBlood(&part, part.GetPosition(), part.GetPosition() - GetRayStartPos(),
                                         Random::Range(MIN_BLOOD_SCALE, MAX_BLOOD_SCALE), true, false);
  if (m_ammo == 0 && IsBlockSide(GetPlacement())) Achievement207::Progress();
}

void Hand::BeginRun() {
  m_inRun = true;
  PlayAttackAnim();
  m_handAnim->SetBool("casting", true);
  m_particles->Play();
  m_hitParticles->Play();
  Achievement190::IncHands(1);
}

// Each thrust of the animation sends fresh waves down the rays.
void Hand::CreateBullet() {
  // A thrust that comes after the run has ended sends nothing.
  if (!m_inRun) return;
  for (const Ref<HandRay>& ray : m_rays) ray->SetTarget(m_targetPart.get(), true);
  if (Game::state() == GameState::play) PlaySFX();
}

void Hand::StopAttaking() {
  BaseWeapon::StopAttaking();
  // The rest is done once for a run, which keeps the count of hands in step with BeginRun.
  if (!std::exchange(m_inRun, false)) return;
  Achievement190::IncHands(-1);
  m_handAnim->SetBool("casting", false);
  m_hitParticles->Stop();
  StopParticles();
  // An action sound still to come would follow the stop, and leave the hand counted among those sounding.
  m_soundDelay = 0;
  // If the action sound has not played yet, there is nothing to wind down and no stop sound.
  if (m_isSoundPlaying) {
    audioSource()->Stop();
    SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::M_HAND_STOP, AmongOtherHands(STOP_VOLUME));
  }
  // Cleared after the stop sound, so the hand still counts itself in that volume: alone, it plays
  // at 0.42 - 0.05 = 0.37.
  SetSounding(false);
}

void Hand::DealDamage(RagdollPart& part, Vec2 direction) {
  part.GetRagdoll().DealDamage(part.GetPartType(), m_damage, GetWeaponType(), &object());
  // The length of the direction scales the push too, as it is not normalized here.
  part.SetImpuls(direction * m_impulse);
}

// -- Looks and sound

void Hand::Update() {
  UpdateRays();
  if (m_targetPart) m_hitParticles->object().SetPosition(m_targetPart->GetPosition());
  UpdateSound();
}

void Hand::UpdateRays() {
  // Fading in takes half a second, fading out an eighth.
  m_rayAlpha = Clamp01(m_rayAlpha + (m_inRun ? FADE_IN_SPEED : -FADE_OUT_SPEED) * Time::Delta());
  for (const Ref<HandRay>& ray : m_rays) {
    if (m_inRun) ray->SetTarget(m_targetPart.get(), false);
    // After a run the rays keep their last target until they have faded out, and only then are
    // they reset.
    if (!m_inRun && m_rayAlpha == 0) ray->Reset();
    ray->Flow(*this, m_rayAlpha);
  }
}

void Hand::UpdateSound() {
  // Zero or less means that no sound is waiting.
  if (m_soundDelay <= 0) return;
  m_soundDelay -= Time::Delta();
  if (m_soundDelay > 0) return;
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::M_HAND_ACTION, AmongOtherHands(ACTION_VOLUME));
  // Set after the volume is worked out, so the first sound of a run does not count its own hand,
  // but the later ones do.
  SetSounding(true);
}

void Hand::SetSounding(bool sounding) {
  // The count moves only when the flag changes, so a hand adds at most one however often this is
  // called.
  if (std::exchange(m_isSoundPlaying, sounding) != sounding) m_countIdleSounds += sounding ? 1 : -1;
}

void Hand::PlayAttackAnim() { m_handAnim->SetTrigger("attack"); }
void Hand::PlayParticles() { m_particles->Play(); }
void Hand::StopParticles() { m_particles->Stop(); }
void Hand::PlayHealParticles() { m_healParticles->Play(); }
void Hand::StopHealParticles() { m_healParticles->Stop(); }

void Hand::PlaySFX() {
  if (Game::IsFatalityNow()) audioSource()->Stop();
  // A second call within 0.05 seconds starts the wait again, and the two make one sound.
  m_soundDelay = SOUND_DELAY;
}

void Hand::PlayStopSFX() {
  audioSource()->Stop();
  // Played at a fixed volume, whatever the other hands do, and without changing whether this hand
  // counts as sounding.
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::M_HAND_STOP, SCENE_STOP_VOLUME);
}

}  // namespace zorvath
