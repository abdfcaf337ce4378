/*
 * Keeps a beam on and turns what it touches into hits. LaserGun::Attack just switches the ray on;
 * from then on Update casts it once a frame and hands the touched part to BaseWeapon::Attack.
 * OnShot starts the sound and adds the laser to its achievement at the first hit, and TurnOff
 * undoes both.
 */
#include "game/weapons/lab/laser/laser_gun.h"

#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/sound/sound_manager.h"
#include "game/weapons/common/beams.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

// How far the beam goes on past the wall's face, so that its square end is never seen.
constexpr float WALL_DEPTH = 0.3f;
constexpr float IDLE_VOLUME = 0.7f;

}  // namespace

REGISTER_COMPONENT(LaserRay);

void LaserRay::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_img, m_trail, m_particles_player, m_wallSparks); }

RagdollPart* LaserRay::Cast() {
  const auto onDummy =
      Physics::Raycast(Position(), HeadingOf(object()), BEAM_RANGE, {"ragdoll", "ragdoll_arms", "ragdoll_legs"});
  RagdollPart* part = onDummy ? PartOf(*onDummy->collider) : nullptr;
  if (part) {
    m_length = onDummy->distance;
    m_particles_player->object().SetPosition(onDummy->point);
    m_particles_player->Play();
    m_wallSparks->Stop();
  } else {
    const auto onWall = CastToWall(object());
    // A wall at 2 gives 2.3; with no wall found, a stub of 0.3 is left.
    m_length = (onWall ? onWall->distance : 0) + WALL_DEPTH;
    m_particles_player->Stop();
    m_wallSparks->ShowAt(onWall);
  }
  m_img->SetLocalScale({m_length, 1});
  return part;
}

void LaserRay::AfterUpdate() {
  for (Particles::Particle& mote : m_trail->Alive()) {
    // Looks one frame ahead, so that a mote ends before it passes the end of the beam: at 1.95,
    // with speed 5 and a frame of 0.02 seconds, it would reach 2.05, past a length of 2.
    if (mote.position.x + mote.velocity.x * Time::Delta() > m_length) mote.lifetime = 0;
  }
}

REGISTER_COMPONENT(LaserGun);

void LaserGun::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_anim, m_ray);
}

void LaserGun::Update() {
  if (!m_ray->IsLive()) return;
  RagdollPart* part = m_ray->Cast();
  // Names the base, because the override would merely switch the ray on again and hit nothing.
  if (part && GetState() == S_SHOT && HaveAmmo()) BaseWeapon::Attack(*part, m_ray->length());
}

void LaserGun::Attack(RagdollPart& /*part*/, float /*distance*/) {
  m_ray->object().SetActive(true);
  Achievement87::LaserOn();
  Achievement81::Start();
}

void LaserGun::OnShot(RagdollPart& /*part*/, float /*distance*/) {
  m_anim->SetBool("need_attack", true);
  AttackEnded();
  if (!std::exchange(m_inAttack, true)) {
    SoundManager::SetIdleSound(Get<SoundSource>(), WeaponSoundType::LASER_IDLE, IDLE_VOLUME);
    Achievement82::AddLaser(GetPlacement());
  }
  ReportIfEmptiedOnBlock();
}

void LaserGun::StopAttaking() {
  BaseWeapon::StopAttaking();
  TurnOff();
}

void LaserGun::TurnOff() {
  // TurnOff also runs when the beam never hit or is off already, so the flag keeps RemoveLaser
  // paired with AddLaser.
  if (std::exchange(m_inAttack, false)) {
    Get<SoundSource>().Stop();
    Achievement82::RemoveLaser(GetPlacement());
  }
  m_ray->object().SetActive(false);
  m_anim->SetBool("need_attack", false);
}

}  // namespace zorvath
