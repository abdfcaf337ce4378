/*
 * Launches projectiles from the muzzle and keeps a list of them until the reset for building
 * destroys those that are left. A hit is booked when HitWithProjectile is called, not at the
 * launch.
 */
#include "game/weapons/common/launcher.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {

void Launcher::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_anim, m_bullet, m_shotPos, m_shotForce);
}

Object& Launcher::CreateBullet(Vec2 direction) {
  Object& bullet = m_bullet.Instantiate(m_shotPos->Position(), 0.f);
  bullet.Get<Body>().AddForce(direction * m_shotForce);
  // Projectiles that have gone leave null entries; dropping them here keeps the list from growing
  // with every shot.
  std::erase(m_arrBullets, nullptr);
  m_arrBullets.emplace_back(bullet);
  return bullet;
}

Vec2 Launcher::DirectionFromMuzzle(const RagdollPart& part) const {
  const Vec2 direction = Normalized(part.GetPosition() - m_shotPos->Position());
  // A part exactly at the muzzle gives no direction, and a zero vector would launch the bullet
  // without any push, so the last aim serves.
  return direction == Vec2{} ? m_lastAim : direction;
}

void Launcher::HitWithProjectile(RagdollPart& part) {
  if (!IsInPlay()) return;
  Shot(part, 0, false);
  AttackEnded();
}

void Launcher::DestroyBullets() {
  // The list is emptied before the first bullet is destroyed, so nothing that follows from that
  // can change it during the loop.
  for (const Ref<Object>& bullet : std::exchange(m_arrBullets, {})) {
    if (bullet) bullet->Destroy();
  }
}

void Launcher::ResetForBuildingMode() {
  DestroyBullets();
  m_anim->Restart();
}

}  // namespace zorvath
