/*
 * Splits a shot in two: OnShot starts the animation, and the animation calls Spit to release the
 * blob along the last aim.
 */
#include "game/weapons/lab/poison/poison.h"

#include "engine/animation/animator.h"
#include "game/core/sound/sound_manager.h"
#include "game/weapons/lab/poison/acid.h"

namespace zorvath {

REGISTER_COMPONENT(Poison);

void Poison::Declare(Fields& fields) {
  Launcher::Declare(fields);
  DECLARE_ACTIONS(fields, &Poison::Spit);
}

void Poison::OnShot(RagdollPart& /*part*/, float /*distance*/) { m_anim->SetTrigger("need_attack"); }

void Poison::Spit() {
  // The event may come after play has ended, when a new blob would be left over in the room.
  if (!IsInPlay()) return;
  Object& acid = CreateBullet(m_lastAim);
  acid.SetName("acid");
  acid.Get<AcidBullet>().Init(m_lvl);
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::POISONGUN_SHOOT);
}

}  // namespace zorvath
