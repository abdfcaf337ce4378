/*
 * Splits a shot in two: Attack stores the part and starts the animation, whose event CreateSuriken
 * spends the charge and launches a star at where the part is by then. The star keeps its launcher
 * and reports each cut that counts to DealDamage, which sets the damage.
 */
#include "game/weapons/lab/sawgun/sawgun.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/core/sound/weapon_sound.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/lab/sawgun/suriken.h"

namespace zorvath {
namespace {

constexpr float STUCK_DAMAGE_SHARE = 1.f / 3;
// Degrees a second.
constexpr int MIN_SPIN = -2000, MAX_SPIN = -1001;

}  // namespace

REGISTER_COMPONENT(Sawgun);

void Sawgun::Declare(Fields& fields) {
  Launcher::Declare(fields);
  DECLARE_ACTIONS(fields, &Sawgun::CreateSuriken);
}

void Sawgun::Attack(RagdollPart& part, float /*distance*/) {
  m_ragdollToAttack = part;
  ChangeState(S_AIM);
  m_anim->SetTrigger("attack");
  WeaponSound::PlayShurikenGunShoot(audioSource(), 1);
}

void Sawgun::CreateSuriken() {
  // Play may have ended or the part gone since Attack; then no charge is spent.
  if (!IsInPlay() || !m_ragdollToAttack) return;
  --m_ammo;
  m_anim->SetBool("empty", !HaveAmmo());
  Object& star = CreateBullet(DirectionFromMuzzle(*m_ragdollToAttack));
  star.SetName("suriken");
  star.Get<Suriken>().Init(*this);
  star.Get<Body>().SetAngularVelocity(static_cast<float>(Random::Int(MIN_SPIN, MAX_SPIN)));
}

void Sawgun::DealDamage(RagdollPart& part, bool onWall) {
  if (!onWall) return HitWithProjectile(part);
  // A stuck star deals a third: 9 becomes 3.
  part.GetRagdoll().DealDamage(part.GetPartType(), m_damage * STUCK_DAMAGE_SHARE, GetWeaponType(), &object());
}

}  // namespace zorvath
