/*
 * Ties the dummy's weightlessness to the burst gun's working state: Work switches the ray, the
 * grip and the field together. While it attacks, Update stretches the ray to the target, and each
 * shot also damages all the living parts. The ragdoll is told when the gun takes hold and when it
 * lets go, so StartAttack and StopAttack have to stay paired.
 */
#include "game/weapons/lab/gravity_gun/gravity_gun.h"

#include "engine/particles/particles.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

constexpr float FIELD_DRAG = 0.3f;

void SetWeightless(const RagdollParts& parts, bool weightless) {
  for (const Ref<RagdollPart>& part : parts) {
    // Both values are set outright: leaving the field gives drag 0 and gravity 1, whatever the
    // part had before.
    part->SetDrag(weightless ? FIELD_DRAG : 0);
    part->SetGravityScale(weightless ? 0 : 1);
  }
}

}  // namespace

REGISTER_COMPONENT(GravityGun);

void GravityGun::Declare(Fields& fields) {
  BurstGun::Declare(fields);
  DECLARE_FIELDS(fields, m_allPartsDamage, m_ray, m_grip);
}

void GravityGun::ResetForPlayMode() {
  if (m_targetsChest && m_ragdoll) m_dummy = m_ragdoll->mainBody();
}

void GravityGun::ResetForBuildingMode() {
  BurstGun::ResetForBuildingMode();
  m_targetsChest = false;
}

void GravityGun::OnShot(RagdollPart& part, float distance) {
  BurstGun::OnShot(part, distance);
  part.GetRagdoll().AllAlivePartsTakeDamage(m_allPartsDamage, GetWeaponType(), &object());
  SpillBlood(part, 1);
}

// The ray and its waves end at the target.
void GravityGun::Update() {
  if (!inAttack() || !m_dummy) return;
  const float reach = Distance(m_ray->Position(), m_dummy->GetPosition());
  m_ray->SetLocalScale({reach, 1});
  m_grip->SetLocalPosition({reach, 0});
  // Timed by the fastest particles, so that they die at the target: 3 units at a speed of 6 give
  // 0.5 seconds. Both ends of the lifetime range are equal.
  const float flightTime = reach / m_spray->Speed().max;
  m_spray->SetLifetime({flightTime, flightTime});
}

void GravityGun::Work(bool on) {
  BurstGun::Work(on);
  m_ray->SetActive(on);
  m_grip->SetActive(on);
  on ? StartAttack() : StopAttack();
}

void GravityGun::StartAttack() {
  // A dummy that is past saving belongs to its finishing scene.
  if (!m_ragdoll || m_ragdoll->inFatality()) return;
  m_isAttacking = true;
  SetWeightless(m_ragdoll->aliveParts(), true);
  m_ragdoll->SetInGravityGun();
}

void GravityGun::StopAttack() {
  // The exchange lets go only once for each hold, so a repeated stop does not report to the
  // ragdoll again.
  if (!std::exchange(m_isAttacking, false) || !m_ragdoll) return;
  // This gun's hold is given up before the check below; weight returns only if no other gravity
  // gun or zero gravity still applies.
  m_ragdoll->OutGravityGun();
  // Also the limbs that came off in the field.
  if (!m_ragdoll->GetInZeroG() && !m_ragdoll->GetInGravityGun()) SetWeightless(m_ragdoll->allPart(), false);
}

Sequence GravityGun::WaitStopAttack() {
  co_await NextFrame();
  StopAttack();
}

Sequence GravityGun::WaitStartAttack() {
  co_await NextFrame();
  StartAttack();
}

void GravityGun::SetActiveIdleSound(bool on) {
  on ? SoundManager::SetIdleSound(audioSource(), WeaponSoundType::GRAVITY_IDLE) : audioSource()->Stop();
}

}  // namespace zorvath
