/*
 * Runs the crossbow's shot in two stages: Attack triggers the bow's animation, and the CreateBolt
 * action later launches the bolts and spends the ammunition. Each bolt keeps a link to the weapon
 * and reports a struck part to DeadDamage, which deals the damage. The level picks the bow whose
 * animator and muzzles are used.
 */
#include "game/weapons/dungeon/arbalest/arbalet.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/gui/combo.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/dungeon/arbalest/arbalet_bolt.h"

namespace zorvath {
namespace {

constexpr float STRETCH_VOLUME = 0.3f;

}  // namespace

REGISTER_COMPONENT(mArbalet);

void mArbalet::Bow::Declare(Fields& fields) { DECLARE_FIELDS(fields, anim, shotPositions); }

void mArbalet::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_bolt, m_shotForce, m_stretchFX, m_bows);
  DECLARE_ACTIONS(fields, &mArbalet::CreateBolt, &mArbalet::PlayStretchFX);
}

void mArbalet::InitLevel(int level) {
  BaseWeapon::InitLevel(level);
  // CurrentBow reads m_lvl, so this has to follow the base call.
  for (const Bow& bow : m_bows) bow.anim->object().SetActive(&bow == &CurrentBow());
}

void mArbalet::Attack(RagdollPart& /*part*/, float /*distance*/) {
  CurrentBow().anim->SetTrigger("shot");
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::CROSSBOW_SHOOT);
  ChangeState(S_AIM);
}

void mArbalet::PlayStretchFX() { audioSource()->PlayOneShot(m_stretchFX, STRETCH_VOLUME); }

void mArbalet::CreateBolt() {
  // An animation that is still running once play has ended releases nothing and costs no
  // ammunition.
  if (Game::state() != GameState::play) return;
  if (m_lvl > 1) ChangeState(S_AIM);
  for (const Ref<Object>& from : CurrentBow().shotPositions) {
    Object& bolt = m_bolt.Instantiate(from->Position(), AngleOf(m_weaponObj->Matrix().x));
    bolt.SetName("arbalet_bolt");
    bolt.Get<ArbaletBolt>().Init(*this, m_shotForce);
  }
  // One unit for the whole volley, however many muzzles the bow has. The animator is told
  // afterwards, so the last volley already reports false.
  --m_ammo;
  CurrentBow().anim->SetBool("have_ammo", HaveAmmo());
}

void mArbalet::DeadDamage(RagdollPart& part, Object& bolt) {
  // A dead part gives no damage and no combo, and leaves the last bolt as it was.
  if (part.isDead()) return;
  // Before the hit, which may start the finishing scene.
  m_lastAttackBolt = bolt;
  Shot(part, 0, false);
  ChangeState(S_AIM);
  Combo::instance().AddBolt();
}

void mArbalet::ResetForBuildingMode() { CurrentBow().anim->Restart(); }

}  // namespace zorvath
