/*
 * Divides a blast between Attack, which picks the part, starts the animation and spills blood at
 * once, and the animation's event DealDamage, which fires and ends the attack. m_partToDamage
 * carries the target from one to the other.
 */
#include "game/weapons/lab/shotgun/shotgun.h"

#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/sound/weapon_sound.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/sleeve.h"

namespace zorvath {
namespace {

constexpr float SHOT_VOLUME = 0.9f;

}  // namespace

REGISTER_COMPONENT(Shotgun);

void Shotgun::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_animator, m_shoot);
  DECLARE_ACTIONS(fields, &Shotgun::DealDamage);
}

void Shotgun::Attack(RagdollPart& part, float /*distance*/) {
  m_partToDamage = part;
  m_animator->SetBool("attack", true);
  ChangeState(S_AIM);
  SpillBlood(part, 1);
}

void Shotgun::DealDamage() {
  m_animator->SetBool("attack", false);
  // Emptying the field makes a repeated event harmless: it finds no part and returns. The attack
  // flag is already down, even if no shot follows.
  const Ref<RagdollPart> part = std::exchange(m_partToDamage, nullptr);
  if (!part || GetState() == S_FATALITY_WAIT) return;

  m_shoot->Play();
  WeaponSound::PlayShootgun(audioSource(), SHOT_VOLUME);
  Get<SleeveEjector>().CreateSleeve();
  Shot(*part, 0, true);
  AttackEnded();
  // Read after the shot, so that the last one shows as empty.
  m_animator->SetBool("empty", !HaveAmmo());
  Achievement73::Progress();
}

void Shotgun::ResetForBuildingMode() {
  m_partToDamage = nullptr;
  Get<SleeveEjector>().ClearSleeves();
  m_animator->Restart();
}

}  // namespace zorvath
