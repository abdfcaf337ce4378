/*
 * Fires rockets from one or two tubes in turn and reloads them together. OnShot launches from the
 * current tube and moves the index on; AttackEnded starts Reload when the index is back at 0.
 * Reload decides which tubes hold a chicken, and the next OnShot reads that from what the tube
 * shows. Launched rockets are kept in a list so that the building mode can remove them.
 */
#include "game/weapons/lab/rocket/rocket.h"

#include "engine/animation/animator.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/functions.h"
#include "game/core/sound/sound_manager.h"
#include "game/weapons/lab/rocket/rocket_bullet.h"

namespace zorvath {
namespace {

constexpr Vec2 MUZZLE{0.9f, 0};
constexpr float LAUNCH_VOLUME = 0.9f;
constexpr float BLAST_RADIUS = 3;

}  // namespace

REGISTER_COMPONENT(Rocket);

void Rocket::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_bullet, m_tubes, m_rocketHolder, m_display, m_timeToReload, m_chickenChance);
}

void Rocket::InitLevel(int level) {
  BaseWeapon::InitLevel(level);
  // The last tube appears only when more than one is in use, and the holder stands in for it
  // otherwise. The list of tubes must not be empty.
  m_tubes.back().animator->object().SetActive(TubeCount() > 1);
  m_rocketHolder->SetActive(TubeCount() == 1);
}

void Rocket::Update() { m_display->SetBool("attack", m_isInAttackRadius && HaveAmmo()); }

void Rocket::OnShot(RagdollPart& part, float /*distance*/) {
  const Tube& tube = m_tubes[m_currentRoketIndex];
  // Two tubes give 0, 1, 0; a single one stays at 0, so every shot of it is followed by a reload.
  m_currentRoketIndex = (m_currentRoketIndex + 1) % TubeCount();
  tube.animator->SetTrigger("attack");

  const Affine& bore = tube.animator->object().Matrix();
  // The muzzle is a point in the tube's own space, so the rocket starts at its mouth and points
  // along it however the gun is turned.
  auto& bullet = m_bullet.Instantiate(bore.Point(MUZZLE), AngleOf(bore.x)).Get<RocketBullet>();
  bullet.object().SetName("rocketBullet");
  bullet.SetRagdollPart(part);
  bullet.SetMainRocketgun(*this);
  m_arrRocketsBullet.emplace_back(bullet);

  if (tube.chicken->IsSwitchedOn()) {
    bullet.SetAsChicken();
    SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::ROCKET_CHICKEN);
  } else {
    WeaponSound::PlayRocketLaunch(audioSource(), LAUNCH_VOLUME);
  }
}

void Rocket::AttackEnded() {
  // A call in another state, such as after a return to building, must not put the gun back to
  // aiming.
  if (GetState() != S_SHOT_ANIM) return;
  ChangeState(S_AIM);
  if (m_currentRoketIndex == 0 && HaveAmmo()) Launch(Reload());
}

Sequence Rocket::Reload() {
  co_await Seconds(m_timeToReload);
  for (std::size_t i = 0; i < TubeCount(); ++i) {
    m_tubes[i].Load(Random::Chance(m_chickenChance));
    m_tubes[i].animator->SetTrigger("reload");
  }
  m_display->SetBool("reload", true);
  // Both waits add up to m_attackDelay: with a delay of 3 and a reload time of 1 they are 1 and 2
  // seconds. The reload time must not exceed the delay.
  co_await Seconds(m_attackDelay - m_timeToReload);
  m_display->SetBool("reload", false);
}

void Rocket::Tube::Declare(Fields& fields) { DECLARE_FIELDS(fields, animator, rocket, chicken); }

void Rocket::Tube::Load(bool withChicken) const {
  chicken->SetActive(withChicken);
  rocket->SetActive(!withChicken);
}

void Rocket::SetRealDemage(Vec2 position, float damage, float impulse) {
  // With no ragdoll there is nothing to hurt, but the blast still counts for the achievement.
  if (m_ragdoll)
    Functions::ExplotionDamageAndImpulse(*m_ragdoll, position, BLAST_RADIUS, impulse, damage, ROCKET, nullptr);
  Achievement42::Progress(ROCKET);
}

void Rocket::ResetForBuildingMode() {
  // Ends a reload that is still waiting, which would otherwise load the tubes and switch the
  // display after the reset.
  StopSequences();
  m_currentRoketIndex = 0;
  m_display->Restart();
  for (const Tube& tube : m_tubes) {
    tube.Load(false);
    tube.animator->Restart();
  }
  // The list is emptied as it is taken, and a rocket that is already gone reads as empty and is
  // skipped.
  for (const Ref<RocketBullet>& bullet : std::exchange(m_arrRocketsBullet, {})) {
    if (bullet) bullet->object().Destroy();
  }
}

}  // namespace zorvath
