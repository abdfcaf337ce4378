/*
 * Flies a blob of acid and settles what it leaves behind. The blob turns along its flight until a
 * wall or a live part ends it through Disable; m_inDestroy then makes it deaf to further contacts
 * while it lingers. On a wall it leaves either a splash or a puddle, and the puddle waits for a
 * part to touch it.
 */
#include "game/weapons/lab/poison/acid.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/sound/weapon_sound.h"
#include "game/ragdoll/camera/mask_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/flight.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

constexpr float PUDDLE_SCATTER = 0.15f;

}  // namespace

REGISTER_COMPONENT(AcidBullet);
REGISTER_COMPONENT(AcidOnWall);

void AcidBullet::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_acidOnWallTemplate, m_acidBoom, m_timeLeft); }

void AcidBullet::PhysicsStep() {
  if (m_inDestroy) return;
  // A blob at rest has no direction, so it keeps its last angle.
  if (const Vec2 velocity = Get<Body>().Velocity(); velocity != Vec2{}) object().SetAngle(AngleOf(velocity));
}

void AcidBullet::OnContactBegin(const Contact& contact) {
  if (m_inDestroy) return;
  if (IsWall(contact.other)) return HitWall(contact.normal);
  if (const RagdollPart* part = PartOf(contact.other)) {
    WeaponSound::PlayAcidHit(Get<SoundSource>(), 1);
    // A dead part makes the sound but does not stop the blob, which flies on.
    if (!part->isDead()) Disable();
  }
}

void AcidBullet::HitWall(Vec2 normal) {
  if (m_weaponLvl == 2) {
    // The shift is along the normal, up to 0.15 into or out of the wall, so that puddles on one
    // wall do not all lie at the same depth.
    m_acidOnWallTemplate.Instantiate(Position() + normal * Random::Range(-PUDDLE_SCATTER, PUDDLE_SCATTER),
                                     AngleOf(normal));
    MaskManager::instance().NeedGenerateMask();
    WeaponSound::PlayAcidUpgradeHitWall(Get<SoundSource>(), 1);
  } else {
    m_acidBoom.Instantiate(Position(), AngleOf(normal));
    WeaponSound::PlayAcidHit(Get<SoundSource>(), 1);
  }
  Disable();
}

void AcidBullet::Disable() {
  // Set first, since one blob may touch several colliders and must not burst twice.
  m_inDestroy = true;
  EndFlight(object());
  Get<Animator>().SetTrigger("hide");
  object().DestroyAfter(m_timeLeft);
}

void AcidOnWall::OnContactBegin(const Contact& contact) {
  const RagdollPart* part = PartOf(contact.other);
  if (!part) return;
  // A dead part leaves the puddle in place, yet still gets the sound and the progress below.
  if (!part->isDead()) object().Destroy();
  MaskManager::instance().NeedGenerateMask();
  Achievement94::Progress();
  part->GetRagdoll().PlayAcidSound();
}

}  // namespace zorvath
