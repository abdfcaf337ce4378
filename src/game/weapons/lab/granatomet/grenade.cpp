/*
 * Sorts each contact of a flying grenade into a bounce, an explosion or nothing. Bounces are
 * counted and can raise the stage, which sets the damage that Explode passes on. The first live
 * part it touches ends it, and later contacts are ignored.
 */
#include "game/weapons/lab/granatomet/grenade.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/functions.h"
#include "game/core/pool_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/weapon_type.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

constexpr float LOUDEST_BOUNCE_SPEED = 8, SILENT_BOUNCE_SPEED = 0.8f, BOUNCE_VOLUME = 0.4f;
constexpr float EXPLOSION_TIME = 1.5f, SCORCH_SCALE = 0.5f;

}  // namespace

REGISTER_COMPONENT(GranatometBullet);

void GranatometBullet::Declare(Fields& fields) {
  // m_stages needs at least one entry, because damage() reads the current one with at().
  DECLARE_FIELDS(fields, m_stages, m_explotionRadius, m_explotionImpulse);
  DECLARE_ACTIONS(fields, &GranatometBullet::Disable);
}

void GranatometBullet::Disable() {
  Body& body = Get<Body>();
  body.Stop();
  body.SetKinematic(true);
  object().SetAngle(0);
  Get<CircleCollider>().SetEnabled(false);
  Child("img").SetActive(false);
}

void GranatometBullet::OnContactBegin(const Contact& contact) {
  if (m_exploded) return;
  RagdollPart* part = PartOf(contact.other);
  if (!part) return Bounce(contact);
  // A dead part neither sets the grenade off nor counts as a bounce.
  if (!part->isDead()) Explode(*part);
}

void GranatometBullet::Bounce(const Contact& contact) {
  Achievement117::Progress();
  // Overwritten at each bounce, so an axe hit followed by a wall no longer counts when it
  // explodes.
  m_hitWithAxe = contact.other.object().HasTag("axe_blade");
  ++m_bounces;
  // The count runs from launch, not from the last stage. If the second stage asks for 3 bounces,
  // the third moves m_stage from 0 to 1 and sends the animator 2. The size check keeps m_stage
  // within the list.
  if (m_weaponLvl == 2 && m_stage + 1 < m_stages.size() && m_bounces >= m_stages[m_stage + 1].bounces) {
    Get<Animator>().SetInt("lvl", static_cast<int>(++m_stage) + 1);
  }
  if (const float speed = Length(contact.relativeVelocity); speed > SILENT_BOUNCE_SPEED) {
    // A bounce at speed 4 plays at 0.4 * 4 / 8 = 0.2, and from 8 upwards at the full 0.4.
    WeaponSound::PlayGrenadeJump(Get<SoundSource>(), BOUNCE_VOLUME * Clamp01(speed / LOUDEST_BOUNCE_SPEED));
  }
}

void GranatometBullet::Explode(RagdollPart& part) {
  // Set before anything else, so that another contact cannot start a second blast.
  m_exploded = true;
  object().Destroy();
  Ragdoll& ragdoll = part.GetRagdoll();
  SoundManager::PlayGrenadeExplosion(1);
  // The damage comes before the blast's layer is chosen, because isDead() below must already
  // reflect this hit.
  Functions::ExplotionDamageAndImpulse(ragdoll, Position(), m_explotionRadius, m_explotionImpulse, damage(), GRANATOMET,
                                       nullptr);
  if (m_hitWithAxe) Achievement119::Progress();
  Achievement118::Progress();

  Object& blast = PoolManager::instance().Spawn(PoolId::granatometBulletExplosion, Position(), 0, EXPLOSION_TIME);
  // The killing blast stays in view when the finishing scene hides the room.
  blast.SetLayerOfSubtree(ragdoll.isDead() ? "fatality" : "Default");
  DecalManager::instance().SpawnExplotionDecal(Position(), SCORCH_SCALE);
  DecalManager::instance().SpawnAllBlood(nullptr, Position(), object().Right());
}

}  // namespace zorvath
