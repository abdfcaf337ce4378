/*
 * Spends ammunition when it shoots, but deals the damage only when the bolt calls DeadDamage on
 * its arrival.
 */
#include "game/weapons/lab/crossbow/crossbow.h"

#include "engine/animation/animator.h"
#include "game/core/sound/sound_manager.h"
#include "game/gui/combo.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/lab/crossbow/bolt.h"

namespace zorvath {

REGISTER_COMPONENT(Crossbow);

void Crossbow::Attack(RagdollPart& part, float /*distance*/) {
  const Vec2 direction = DirectionFromMuzzle(part);
  Object& bolt = CreateBullet(direction);
  bolt.SetName("bolt");
  bolt.SetAngle(AngleOf(direction));
  bolt.Get<BoltCollision>().SetCrossbow(*this);
  --m_ammo;
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::CROSSBOW_SHOOT);
  m_anim->SetTrigger("attack");
  // Checked after the ammunition is taken, so the last shot already shows the bow as empty.
  m_anim->SetBool("ammoEmpty", !HaveAmmo());
  ChangeState(S_AIM);
}

void Crossbow::DeadDamage(RagdollPart& part) {
  // A bolt in a dead part neither hurts nor counts for the combo.
  if (part.isDead()) return;
  HitWithProjectile(part);
  Combo::instance().AddBolt();
  SpillBlood(part, 1);
}

void Crossbow::ResetForBuildingMode() {
  Launcher::ResetForBuildingMode();
  CrossbowBoltManager::instance().ClearBolts();
}

}  // namespace zorvath
