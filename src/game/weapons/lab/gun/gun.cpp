/*
 * Shows the laser's shot: the ray is stretched to the distance hit, with effects at both ends,
 * blood and sound. Update feeds the charge and the aiming state to the animators in every frame.
 * After a shot, AttackEnded decides whether the gun aims again or hides.
 */
#include "game/weapons/lab/gun/gun.h"

#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

// Of the ray's picture.
constexpr float RAY_LENGTH = 1.28f;
constexpr float BLOOD_SCALE = 1.5f;

}  // namespace

REGISTER_COMPONENT(Gun);

void Gun::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_animator, m_heartHolderAnimator, m_ray, m_shotEffect, m_shotHit);
}

void Gun::Update() {
  m_animator->SetFloat("anim_progress", GetChardgePrc());
  m_heartHolderAnimator->SetBool("rotate", GetState() == S_AIM || GetState() == S_SHOT);
}

void Gun::OnShot(RagdollPart& part, float distance) {
  m_animator->SetTrigger("need_attack");
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::LASER_SHOOT);
  ShowRay(distance);
  SpillBlood(part, BLOOD_SCALE);
  // The killing shot stays in view when the finishing scene hides the weapons.
  if (part.GetRagdoll().isDead()) m_ray->SetLayerOfSubtree("fatality");

  ReportIfEmptiedOnBlock();
  // Only shots from a gun on the left or right wall count here.
  const Placement placement = GetPlacement();
  if (placement == PLACEMENT_L_WALL || placement == PLACEMENT_R_WALL) Achievement17::Progress(placement);
}

void Gun::ShowRay(float distance) {
  // The picture is 1.28 units long at scale 1, so a hit 2.56 units away needs a scale of 2.
  m_ray->SetLocalScale({distance / RAY_LENGTH, 1});
  m_shotHit->object().SetLocalPosition({distance, 0});
  m_shotHit->Play();
  m_shotEffect->Play();
}

void Gun::AttackEnded() {
  // Acts only while the shot animation is the current state, so a call in another state changes
  // nothing.
  if (GetState() == S_SHOT_ANIM) ChangeState(HaveAmmo() ? S_AIM : S_HIDE);
}

void Gun::ResetForBuildingMode() {
  m_animator->Restart();
  // Undoes the layer change of a killing shot, which would otherwise stay on the ray in the next
  // play.
  m_ray->SetLayerOfSubtree("weapon");
}

}  // namespace zorvath
