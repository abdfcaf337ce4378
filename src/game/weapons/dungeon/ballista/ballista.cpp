/*
 * Fires a harpoon in steps: Attack notes where the part is and stops the turning, the CreateBullet
 * action launches at that spot, and Reload, called when the rope breaks, spends the ammunition and
 * lets the ballista aim again.
 */
#include "game/weapons/dungeon/ballista/ballista.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/dungeon/ballista/ballista_bullet.h"

namespace zorvath {
namespace {

constexpr Vec2 MUZZLE{0.9f, 0};
constexpr float LAUNCH_FORCE = 300;

}  // namespace

REGISTER_COMPONENT(Ballista);

void Ballista::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_bullet, m_bulletForce, m_anim, m_ropeAnchor);
  DECLARE_ACTIONS(fields, &Ballista::CreateBullet);
}

void Ballista::Attack(RagdollPart& part, float /*distance*/) {
  m_anim->SetTrigger("attack");
  // The harpoon goes to this position even if the part has moved by the time it is launched.
  m_targetPos = part.GetPosition();
  m_needFollowRagdollParts = false;
}

void Ballista::CreateBullet() {
  const Vec2 muzzle = m_weaponObj->ToWorld(MUZZLE);
  Object& harpoon = m_bullet.Instantiate(muzzle, AngleOf(m_targetPos - muzzle));
  harpoon.SetName("ballistaBullet");
  harpoon.Get<BallistaBullet>().Init(*this, harpoon.Right() * LAUNCH_FORCE);
  m_bullets.emplace_back(harpoon);
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::CROSSBOW_SHOOT);
}

void Ballista::Reload() {
  ChangeState(S_AIM);
  m_needFollowRagdollParts = true;
  --m_ammo;
  // After the last shot no reload is triggered.
  if (HaveAmmo()) m_anim->SetTrigger("reload");
}

void Ballista::ResetForBuildingMode() {
  for (const Ref<Object>& harpoon : std::exchange(m_bullets, {})) {
    // A harpoon destroys itself some time after its rope breaks, so a reference may be empty by
    // now.
    if (harpoon) harpoon->Destroy();
  }
  // Play may end with a rope still whole, and then Reload has not set this.
  m_needFollowRagdollParts = true;
  m_anim->Restart();
}

}  // namespace zorvath
