/*
 * Pins ragdoll parts that touch a sensor and hits them at intervals until the spikes go back in.
 * StartAttack lists and pins a part, and the first one also triggers ShootOut, which starts the
 * timer for StopAttack. Update drives Tick, which hits the listed parts while the spikes are out,
 * and hides the weapon once they are in with no charge left. The spikes retract when the time is
 * up or the last part leaves, and LetGo is the shared way to free the parts and clear the dummy's
 * state.
 */
#include "game/weapons/lab/spikes/spikes.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/achievements/hand_hooks.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/game_mode.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/at_work.h"
#include "game/weapons/common/blood_stages.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

constexpr float PINNED_DRAG = 200, PINNED_DRAG_ON_WALL = 700;
constexpr float ATTACK_SOUND_SPACING = 0.8f, ATTACK_VOLUME = 0.5f;
constexpr float ACTIVITY_REPORT_SPACING = 0.1f;
// The shares of the charge at which the stain grows.
constexpr float SECOND_STAIN = 0.7f, THIRD_STAIN = 0.4f;

void Pin(Body& body, bool onWall) {
  // On a wall y is frozen too, so a pinned part cannot slip down and can only move off along x.
  body.SetFrozen(onWall ? Freeze::y | Freeze::rotation : Freeze::rotation);
  body.SetDrag(onWall ? PINNED_DRAG_ON_WALL : PINNED_DRAG);
  body.SetGravityScale(0);
}

void Unpin(Body& body) {
  // These are fixed values, not the ones from before Pin, so a body with a drag or gravity scale
  // of its own would lose it here.
  body.SetFrozen(Freeze::none);
  body.SetDrag(0);
  body.SetGravityScale(1);
}

}  // namespace

REGISTER_COMPONENT(Spikes);

void Spikes::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_outTime, m_spikeShowDelay, m_sensor, m_animator);
}

void Spikes::OnCreate() {
  m_sensor->entered.Subscribe(*this, [this](RagdollPart& part) { StartAttack(part); });
  m_sensor->left.Subscribe(*this, [this](RagdollPart& part) { EndAttack(part); });
}

void Spikes::ResetForBuildingMode() {
  // Delayed calls are stopped first, or an old one could retract the spikes or switch the sensor
  // after the reset.
  StopSequences();
  LetGo();
  m_sensor->object().SetActive(true);
  m_animator->Restart();
  BloodStages::ClearAll(object());
  m_spikeAttackingDelay = m_ach99Checker = 0;
}

bool Spikes::IsOnWall() const { return GetPlacement() == PLACEMENT_L_WALL || GetPlacement() == PLACEMENT_R_WALL; }

// -- Pinning

bool Spikes::MayPin(const RagdollPart& part) const {
  if (!IsAtWork(*this) || GetState() == S_HIDEN || !m_sensor->IsLive()) return false;
  const Ragdoll& ragdoll = part.GetRagdoll();
  // A dummy that already hangs in some other kind of weapon is left to it; only these three kinds
  // share it with the spikes.
  return !ragdoll.isHanging() || ragdoll.IsHangInWeapoinByType(SPICKE) || ragdoll.IsHangInWeapoinByType(DEATHRAY) ||
         ragdoll.IsHangInWeapoinByType(BARREL);
}

void Spikes::StartAttack(RagdollPart& part) {
  if (!MayPin(part)) return;
  Pin(part.rigidbody(), IsOnWall());
  m_arrBodyOnSpikes.emplace_back(part);
  if (!m_showed) ShootOut(part);

  // Strikes are counted by arrivals, not by time: the first one, then one in every few.
  m_ach99Checker -= Time::Delta();
  // With frames of 0.03 seconds, the next report comes at the fourth arrival after the last one.
  if (m_ach99Checker <= 0) {
    m_ach99Checker = ACTIVITY_REPORT_SPACING;
    Achievement99::AddActivation(Time::Now());
  }
  DecalManager::instance().SpawnAllBlood(&part, part.GetPosition(), Normalized(object().Matrix().x));
}

void Spikes::ShootOut(RagdollPart& part) {
  m_showed = true;
  m_animator->Play("attack");
  StopAttackAfter(m_outTime);
  // Boxes are pinned and hit as well, but they are not the dummy, so its flags stay as they are.
  if (!part.IsBoxPartType()) {
    m_ragdoll->m_isOnSpikes = true;
    m_ragdoll->AddHoldingWeapon(*this);
  }
  Achievement97::Progress();

  if (_soundAttackTimeout > 0) return;
  _soundAttackTimeout = ATTACK_SOUND_SPACING;
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::SPIKES_ATTACK, ATTACK_VOLUME);
}

// -- Hurting

void Spikes::Update() {
  _soundAttackTimeout -= Time::Delta();
  if (!IsAtWork(*this) || GetState() == S_HIDEN) return;
  // A target box can burst while it is pinned.
  std::erase_if(m_arrBodyOnSpikes, [](const auto& part) { return !part; });

  m_spikeAttackingDelay += Time::Delta();
  // The delay also runs while the spikes are in, so the first hit after a thrust may come at once
  // or up to m_attackDelay later.
  if (m_spikeAttackingDelay > m_attackDelay) Tick();

  // A rocket or a death ray may drag the dummy along the wall.
  if (m_showed && IsOnWall() && (m_ragdoll->m_isOnRocket || m_ragdoll->m_isInDethRay)) {
    for (const Ref<RagdollPart>& part : m_arrBodyOnSpikes) part->FreezRotation();
  }
}

void Spikes::Tick() {
  m_spikeAttackingDelay = 0;
  if (m_showed) {
    HitPinnedParts();
  } else if (!HaveAmmo()) {
    ChangeState(S_HIDEN);
    m_animator->Play("spent");
  }
}

// Once the charge is spent, only the first part is still hit until the spikes go in. Each jab spends its charge
// before the stain is chosen and is given it back after, so the stain is that of one charge less.
void Spikes::HitPinnedParts() {
  const float charge = static_cast<float>(m_ammo - 1) / static_cast<float>(m_maxAmmo);
  // The loop walks a copy, since a hit may let parts go and change the list.
  for (const Ref<RagdollPart>& part : std::vector(m_arrBodyOnSpikes)) {
    Shot(*part, 0, false);
    if (m_ragdoll->inFatality()) return LetGo();
    // With a maximum of 10, a charge of 9 gives 0.8 and stage 0, 6 gives 0.5 and stage 1, and 4
    // gives 0.3 and stage 2.
    BloodStages::ShowAll(object(), charge > SECOND_STAIN ? 0 : charge > THIRD_STAIN ? 1 : 2);
    m_animator->Play("jab");
    if (!HaveAmmo()) return;
  }
  if (HaveAmmo()) --m_ammo;
}

// -- Letting go

void Spikes::EndAttack(RagdollPart& part) {
  // A part that was refused by MayPin or already let go is not in the list, and its body must be
  // left alone.
  if (std::erase(m_arrBodyOnSpikes, &part) == 0) return;
  Unpin(part.rigidbody());
  if (m_arrBodyOnSpikes.empty()) StopAttackAfter(0);
}

void Spikes::StopAttackAfter(float seconds) {
  // Only one retraction may be pending: an old timer would otherwise cut a later thrust short.
  m_stopAttackSequence.Stop();
  m_stopAttackSequence = After(seconds, [this] { StopAttack(); });
}

void Spikes::StopAttack() {
  LetGo();
  m_animator->Play("retract");
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::SPIKES_HIDE);
  // With the sensor off no new part is caught. Without charge it stays off until the reset for
  // building.
  m_sensor->object().SetActive(false);
  if (HaveAmmo()) {
    After(m_spikeShowDelay, [this] { m_sensor->object().SetActive(true); });
    return;
  }
  Achievement98::Progress();
  if (GameMode::IsHandMode()) Achievement301::Progress();
}

void Spikes::LetGo() {
  for (const Ref<RagdollPart>& part : std::exchange(m_arrBodyOnSpikes, {})) {
    if (part) Unpin(part->rigidbody());
  }
  m_showed = false;
  if (!m_ragdoll) return;
  m_ragdoll->RemoveHoldingWeapon(*this);
  // Worked out after this weapon is removed, so the flag stays set if other spikes still hold the
  // dummy.
  m_ragdoll->m_isOnSpikes = m_ragdoll->IsHangInWeapoinByType(SPICKE);
}

}  // namespace zorvath
