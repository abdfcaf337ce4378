/*
 * Turns a shot into a grenade launched along the last aim, and keeps the rack in step with the
 * ammunition. The rack is redrawn when an attack ends, not at the moment of the shot, and is
 * filled again for building.
 */
#include "game/weapons/lab/granatomet/granatomet.h"

#include "engine/animation/animator.h"
#include "game/core/sound/sound_manager.h"
#include "game/weapons/lab/granatomet/grenade.h"

namespace zorvath {
namespace {

constexpr float SHOT_VOLUME = 0.9f;

}  // namespace

REGISTER_COMPONENT(Granatomet);

void Granatomet::Declare(Fields& fields) {
  Launcher::Declare(fields);
  DECLARE_FIELDS(fields, m_drumGrenades);
}

void Granatomet::OnShot(RagdollPart& /*part*/, float /*distance*/) {
  m_anim->SetTrigger("need_attack");
  Object& grenade = CreateBullet(m_lastAim);
  // The teleports know it by its name.
  grenade.SetName("grenade");
  // The grenade needs the launcher's level before it bounces, as Bounce checks it before raising
  // the stage.
  grenade.Get<GranatometBullet>().Init(m_lvl);
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::GRENADEGUN_SHOOT, SHOT_VOLUME);
}

void Granatomet::AttackEnded() {
  Launcher::AttackEnded();
  ShowGrenades(m_ammo);
}

void Granatomet::FatalityWaitMode() {
  Launcher::FatalityWaitMode();
  DestroyBullets();
}

void Granatomet::ResetForBuildingMode() {
  Launcher::ResetForBuildingMode();
  ShowGrenades(m_maxAmmo);
}

void Granatomet::ShowGrenades(int count) {
  // With a count of 2 and four grenades in the rack, the first two show and the last two are
  // hidden. A count of 0 hides them all.
  for (const Ref<Object>& grenade : m_drumGrenades) grenade->SetActive(count-- > 0);
}

}  // namespace zorvath
