/*
 * Turns a part's touch into a timed change of the dummy's size. The sensor calls StartScale, which
 * takes the shot and launches Curse; Curse scales the dummy, drives the pose and the countdown,
 * then undoes the scaling and ends the attack. A return to building stops that sequence midway, so
 * the reset puts the particles, indicator and pose back itself.
 */
#include "game/weapons/dungeon/voodoo/scale_voodo.h"

#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/core/game_mode.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/at_work.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {

REGISTER_COMPONENT(ScaleVoodo);

void ScaleVoodo::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_targetScale, m_handModeScale, m_maxActiveTime, m_sensor, m_anim, m_particles, m_indicator);
}

void ScaleVoodo::OnCreate() {
  m_sensor->entered.Subscribe(*this, [this](RagdollPart& part) { StartScale(part); });
}

void ScaleVoodo::PlayMode() {
  BaseWeapon::PlayMode();
  ChangeState(S_SHOT);
}

void ScaleVoodo::ResetForBuildingMode() {
  StopSequences();
  m_particles->Stop();
  m_particles->Clear();
  m_indicator->SetActive(false);
  SetPose(READY);
}

void ScaleVoodo::Update() {
  // Curse ends in IDLE, and this brings READY back once the weapon is charged again.
  if (GetState() == S_SHOT) SetPose(READY);
}

void ScaleVoodo::StartScale(RagdollPart& part) {
  // The state check keeps a second touch from starting another curse while one runs.
  if (!IsAtWork(*this) || GetState() != S_SHOT || part.IsBoxPartType()) return;
  Shot(part, 0, false);
  Launch(Curse());
}

// The weapon stays in S_SHOT_ANIM throughout, so that it only recharges afterwards.
Sequence ScaleVoodo::Curse() {
  m_particles->Play();
  m_indicator->SetActive(true);
  m_ragdoll->ScaleTo(*this, TargetScale());
  if (TargetScale() > 1) Achievement136::Progress();

  // The share is the time used up: with 4 seconds, ENDING shows after 2.
  co_await Over(m_maxActiveTime, [this](float share) {
    SetPose(share > 0.5f ? ENDING : ACTIVE);
    UpdateIndicator(1 - share);
  });

  SetPose(IDLE);
  m_indicator->SetActive(false);
  m_particles->Stop();
  if (m_ragdoll) m_ragdoll->ScaleToOriginal(*this);
  AttackEnded();
}

void ScaleVoodo::UpdateIndicator(float shareLeft) {
  const std::vector<Object*>& segments = m_indicator->Children();
  // With 4 segments the thresholds are 1, 0.75, 0.5 and 0.25, so at 0.6 left the last two are lit.
  for (std::size_t i = 0; i < segments.size(); ++i)
    segments[i]->SetActive(shareLeft >= 1 - static_cast<float>(i) / static_cast<float>(segments.size()));
}

float ScaleVoodo::TargetScale() const {
  return GameMode::IsHandMode() && m_handModeScale > 0 ? m_handModeScale : m_targetScale;
}

void ScaleVoodo::SetPose(Pose pose) { m_anim->SetInt("state", pose); }

}  // namespace zorvath
