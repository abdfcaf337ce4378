/*
 * Turns a dragon's head after the dummy and switches its breath on and off as the dummy enters and
 * leaves its reach. Play starts in S_NONE, and the ReadyToAttack action moves it to S_AIM. From
 * then on Update steers the head each frame, until the ammunition is gone and the GoToSleep
 * sequence takes the head over.
 */
#include "game/weapons/dungeon/dragon/dragon.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/time.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/dungeon/dragon/dragon_breath.h"
#include "game/weapons/dungeon/dragon/wall_patch.h"

namespace zorvath {
namespace {

// Degrees from straight out of the wall: how far the head turns, and how far up and down it breathes.
constexpr float MAX_TURN = 90, HIGHEST_BREATH = 85, LOWEST_BREATH = -75;
constexpr float LOOP_DELAY = 0.2f, END_VOLUME = 0.7f;
constexpr int PATCH_LEVEL = 2;

}  // namespace

REGISTER_COMPONENT(Dragon);

void Dragon::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_dragonHead, m_aimPos, m_hideAnim, m_headAnim, m_breath, m_breathEndAudio,
                 m_headRotationSpeed);
  DECLARE_ACTIONS(fields, &Dragon::ReadyToAttack);
}

void Dragon::InitLevel(int level) {
  BaseWeapon::InitLevel(level);
  m_breath->m_leavesPatches = level >= PATCH_LEVEL;
}

void Dragon::PlayMode() {
  BaseWeapon::PlayMode();
  m_isCanAttack = true;
  ChangeState(S_NONE);
  m_hideAnim->Play("m_dino_show");
}

void Dragon::ReadyToAttack() {
  // Does nothing in any other state, so a late call cannot undo one.
  if (GetState() == S_NONE) ChangeState(S_AIM);
}

void Dragon::Update() {
  // The ammunition check also keeps this from turning the head against GoToSleep.
  if (Game::state() == GameState::play && HaveAmmo() && m_isInFollowRadius) UpdateAngle();
}

void Dragon::UpdateAngle() {
  // The direction is taken into the dragon's own space, so the limits hold on whichever wall it
  // sits.
  const float angle = AngleOf(object().Matrix().Inverse().Vector(m_ragdoll->GetPos() - m_aimPos->Position()));
  // Only the head is clamped; the reach is tested on the raw angle. At 88 degrees the head follows
  // but does not breathe, and at 120 it stops at 90.
  m_dragonHead->SetLocalAngle(std::clamp(angle, -MAX_TURN, MAX_TURN));
  if (!m_isInAttackRadius) return;
  // Out of its reach, it waits for the next step to find the dummy in range again.
  m_isCanAttack = m_isInAttackRadius = angle >= LOWEST_BREATH && angle <= HIGHEST_BREATH;
  m_isCanAttack ? StartBreath() : StopAttaking();
}

void Dragon::StartBreath() {
  m_wasAttaking = true;
  // Runs each frame while the dummy is in reach, so the sounds and the animation start only when
  // the breath does.
  if (m_breath->particlesOn()) return;
  m_breath->ParticlesOn(true);
  m_headAnim->SetBool("isAttacking", true);
  const bool fire = m_breath->type() == DragonType::FIRE;
  SoundManager::PlaySoundWeapon(
      audioSource(), fire ? WeaponSoundType::FIRE_DRAGON_START_ATTACK : WeaponSoundType::FROST_DRAGON_START_ATTACK);
  audioSource()->Play(LOOP_DELAY);
}

void Dragon::StopAttaking() {
  BaseWeapon::StopAttaking();
  // Called from several places, even when no breath is on; the closing sound is played only if
  // there was one to end.
  if (!m_breath->particlesOn()) return;
  m_breath->ParticlesOn(false);
  m_headAnim->SetBool("isAttacking", false);
  audioSource()->Stop();
  audioSource()->PlayOneShot(m_breathEndAudio, END_VOLUME);
}

void Dragon::OnShot(RagdollPart& part, float) {
  ChangeState(S_AIM);
  m_breath->m_needFindDelayTime = true;
  if (m_breath->type() == DragonType::FIRE && !part.IsBoxPartType()) part.GetRagdoll().AllAlivePartsStartBurn();
  // The last unit sends it to sleep, which ends the breath as well.
  if (!HaveAmmo()) Launch(GoToSleep());
}

Sequence Dragon::GoToSleep() {
  StopAttaking();
  // The exact comparison ends because MoveTowards stops on its target. From 90 degrees, at a speed
  // of 45, it takes 2 seconds.
  while (m_dragonHead->LocalAngle() != 0) {
    m_dragonHead->SetLocalAngle(MoveTowards(m_dragonHead->LocalAngle(), 0, m_headRotationSpeed * Time::Delta()));
    co_await NextFrame();
  }
  m_hideAnim->Play("m_dino_hide");
}

void Dragon::FatalityWaitMode() {
  BaseWeapon::FatalityWaitMode();
  StopAttaking();
}

void Dragon::ResetForBuildingMode() {
  // Comes first, or a GoToSleep still under way would go on turning the head and play the hiding
  // animation after the restart.
  StopSequences();
  if (audioSource()) audioSource()->Stop();
  m_breath->Clear();
  m_dragonHead->SetLocalAngle(0);
  m_hideAnim->Restart();
  m_headAnim->Restart();
  WallPatch::DestroyAll();
}

}  // namespace zorvath
