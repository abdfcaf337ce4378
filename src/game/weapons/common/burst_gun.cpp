/*
 * Turns single shots into one continuous burst. OnShot starts it, while a lost target, a finishing
 * scene or a reset ends it, and all of them go through SetInAttack, which acts on changes only.
 */
#include "game/weapons/common/burst_gun.h"

#include "engine/animation/animator.h"
#include "engine/particles/particles.h"

namespace zorvath {

void BurstGun::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_anim, m_spray);
}

void BurstGun::OnShot(RagdollPart& /*part*/, float /*distance*/) {
  AttackEnded();
  // Read after AttackEnded, so a shot that takes the gun out of S_AIM starts no burst.
  if (GetState() == S_AIM) SetInAttack(true);
}

void BurstGun::StopAttaking() {
  BaseWeapon::StopAttaking();
  SetInAttack(false);
}

void BurstGun::FatalityWaitMode() {
  BaseWeapon::FatalityWaitMode();
  SetInAttack(false);
}

void BurstGun::ResetForBuildingMode() {
  SetInAttack(false);
  m_spray->Clear();
  m_anim->Restart();
}

void BurstGun::SetInAttack(bool inAttack) {
  if (inAttack == m_inAttack) return;
  Work(inAttack);
  SetActiveIdleSound(inAttack);
  // Set last, so an override of Work still sees the old value in inAttack().
  m_inAttack = inAttack;
}

void BurstGun::Work(bool on) {
  m_anim->SetBool("attack", on);
  on ? m_spray->Play() : m_spray->Stop();
}

}  // namespace zorvath
