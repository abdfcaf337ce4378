/*
 * Makes the room weightless for a set time at the cost of a shot. The sensor and the TouchSwitch
 * both lead to Trigger, which launches Activate; Activate claims gravity, waits and undoes its
 * changes. A reset during the wait stops the sequence and does the undoing in its place.
 */
#include "game/weapons/environment/gravity/zero_gravity.h"

#include "engine/animation/animator.h"
#include "game/achievements/hooks.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/environment/gravity/gravity_effect.h"
#include "game/weapons/environment/gravity/gravity_manager.h"
#include "game/weapons/environment/gravity/gravity_selector.h"
#include "game/weapons/environment/gravity/touch_switch.h"

namespace zorvath {
namespace {

constexpr float SWITCH_VOLUME = 0.8f;

}  // namespace

REGISTER_COMPONENT(ZeroGravity);

void ZeroGravity::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_maxActiveTime, m_anim, m_sensor);
}

void ZeroGravity::OnCreate() {
  m_sensor->entered.Subscribe(*this, [this](RagdollPart& part) { Trigger(part); });
  Get<TouchSwitch>().touched.Subscribe(*this, [this] {
    // The player's touch brings no part with it, so a body part of the dummy is passed instead.
    if (m_ragdoll) Trigger(*m_ragdoll->GetPartByType(T_BODY_1));
    Achievement307::Complete();
  });
}

void ZeroGravity::Trigger(RagdollPart& part) {
  if (Game::state() != GameState::play || m_activation.IsRunning() || !HaveAmmo()) return;
  // Once this device has the claim, the selector no longer switches its own streaks and drone off,
  // so they have to end here.
  if (GravityEffect::instance().IsInGravityEffect()) GravitySelector::RemoveGravityEffect();
  Shot(part, 0, true);
  m_activation = Launch(Activate());
  Achievement109::Progress();
  Achievement78::Progress(ZERO_GRAVITY);
}

Sequence ZeroGravity::Activate() {
  GravityManager& gravity = GravityManager::instance();
  Game::instance().ZeroG();
  gravity.m_lastGravityChanger = this;
  gravity.ChangeGravity(GravityDirection::ZERO, false);
  SetRunning(true);
  co_await Seconds(m_maxActiveTime);

  ChangeState(S_AIM);
  Game::instance().ReduceZeroG();
  SetRunning(false);
  m_anim->SetBool("empty", !HaveAmmo());
  // The weightless state and the animation have ended in any case; gravity itself stays with a
  // later device that has claimed it.
  if (gravity.m_lastGravityChanger != this) co_return;
  gravity.m_lastGravityChanger = nullptr;
  gravity.ChangeGravity(GravityDirection::DOWN, false);
}

void ZeroGravity::SetRunning(bool running) {
  m_anim->SetBool("activated", running);
  const WeaponSoundType sound = running ? WeaponSoundType::GRAVITY_NULL_START : WeaponSoundType::GRAVITY_NULL_END;
  SoundManager::PlaySoundWeapon(audioSource(), sound, SWITCH_VOLUME);
}

void ZeroGravity::ResetForBuildingMode() {
  // An idle device skips this, so it neither plays the end sound nor lifts a weightlessness that
  // it didn't start.
  if (m_activation.IsRunning()) {
    m_activation.Stop();
    Game::instance().ReduceZeroG();
    SetRunning(false);
    GravityManager::instance().ChangeGravity(GravityDirection::DOWN, false);
  }
  m_anim->Restart();
}

}  // namespace zorvath
