/*
 * Catches the dummy in a beam and drives it along. The sensor's event starts the hold; from then
 * on PhysicsStep deals the damage, pushes one chosen part and keeps the chest near the beam until
 * the time is up. If the beam ends in a teleport, a second laser leaves the partner, and the push
 * takes that heading once the dummy has passed through. StopAttack takes back the freeze, the flag
 * and the hold on the ragdoll, so each end of a hold has to go through it.
 */
#include "game/weapons/lab/death_ray/death_ray.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/placement_grid.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/at_work.h"
#include "game/weapons/common/beams.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/environment/teleport/teleportable.h"
#include "game/weapons/lab/death_ray/death_ray_laser.h"

namespace zorvath {
namespace {

constexpr float PUSH_FACTOR = 3;
// Slower than this, the dummy has met the wall and is only pressed half as hard.
constexpr float PINNED_SPEED = 1;
// The chest is nudged back between these local heights.
constexpr float AXIS_TOP = -0.7f, AXIS_BOTTOM = -1.7f;
// Seconds until the beam comes out of a teleport in the floor or the ceiling, and out of one in a wall.
constexpr float LEVEL_EXIT_DELAY = 0.01f, WALL_EXIT_DELAY = 0.15f;
// Just in front of the wall's face, from a mouth's origin.
constexpr float MOUTH_X = 0.3f;
constexpr float BLOOD_SCALE = 2, IDLE_PITCH = 1.1f;

bool IsUpright(Vec2 direction) { return std::abs(direction.y) > std::abs(direction.x); }

}  // namespace

REGISTER_COMPONENT(DeathRay);

void DeathRay::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_animator, m_sensor, m_ray, m_teleportLaser, m_attackTime, m_impuls);
}

void DeathRay::OnCreate() {
  m_sensor->entered.Subscribe(*this, [this](RagdollPart& part) { On(part); });
  Teleportable::DummyTeleported().Subscribe(*this, [this](const Passage&) { StopDealDamage(); });
}

void DeathRay::PhysicsStep() {
  BaseWeapon::PhysicsStep();
  // UpdateAttack may take the first live part, so the list must not be empty.
  if (m_attacking && m_ragdoll && !m_ragdoll->aliveParts().empty()) UpdateAttack();
}

void DeathRay::ResetForPlayMode() { m_sensor->object().SetActive(true); }

void DeathRay::ResetForBuildingMode() {
  // A reset can come in the middle of a hold, so the dummy is let go first.
  StopAttack();
  m_sensor->object().SetActive(false);
  m_ray->Reset();
  m_teleportLaser->Reset();
  m_animator->Restart();
}

// -- The hold

void DeathRay::On(RagdollPart& part) {
  const Ragdoll& ragdoll = part.GetRagdoll();
  if (m_attacking || !HaveAmmo() || !IsAtWork(*this)) return;
  // It tears the dummy off the spikes, but off nothing else.
  if (ragdoll.isHanging() && !ragdoll.IsHangInWeapoinByType(SPICKE)) return;
  m_ragdoll = part.GetRagdoll();
  m_attackBody = part;
  StartAttack();
}

void DeathRay::StartAttack() {
  m_attacking = true;
  m_currentAttackTime = m_timeToAttack = 0;
  DriveAlong(HeadingOf(object()));
  for (const Ref<RagdollPart>& part : m_ragdoll->aliveParts()) {
    part->rigidbody().SetVelocity(part->rigidbody().Velocity() * 0.5f);
  }
  m_ragdoll->m_isInDethRay = true;
  m_ragdoll->m_deathRay = object();
  m_ragdoll->AddHoldingWeapon(*this);

  m_teleportExit = FindTeleport();
  m_ray->StartRay(!m_teleportExit);
  if (m_teleportExit) Launch(CreateLaserTeleport());
  m_animator->SetBool("attack", true);
  SoundManager::SetIdleSound(Get<SoundSource>(), WeaponSoundType::DEATHRAY_IDLE, 1, false, IDLE_PITCH);

  RagdollPart& part = *m_attackBody;
  // The first attack is made here and not by the clock, which has just started from 0 and strikes
  // again only after m_attackDelay.
  Attack(part, 0);
  DecalManager::instance().SpawnAllBlood(&part, part.GetPosition(), -HeadingOf(object()), BLOOD_SCALE);
}

void DeathRay::DriveAlong(Vec2 direction) {
  m_impulsVector = direction * m_impuls;
  // Freezes the axis across the push, x for an upright beam and y for a level one, so that the
  // part cannot slip out sideways.
  m_attackBody->rigidbody().SetFrozen((IsUpright(direction) ? Freeze::x : Freeze::y) | Freeze::rotation);
}

void DeathRay::UpdateAttack() {
  m_currentAttackTime += Time::STEP;
  if (m_currentAttackTime >= m_attackTime) {
    StopAttack();
    return;
  }
  // A dead or lost part cannot carry the push, so the first live one takes over.
  if (!m_attackBody || m_attackBody->isDead()) {
    if (m_attackBody) m_attackBody->UnfreezPos();
    m_attackBody = m_ragdoll->aliveParts().front();
  }

  m_timeToAttack += Time::STEP;
  if (m_timeToAttack > m_attackDelay) {
    m_timeToAttack = 0;
    Shot(*m_attackBody, 0, false);
  }
  Achievement87::DeathrayOn();

  const bool pinned = Length(m_ragdoll->mainBody().rigidbody().Velocity()) < PINNED_SPEED;
  // At scale 1 and game speed 1 the factor is 3, or 1.5 for a pinned dummy.
  const float strength = PUSH_FACTOR * m_ragdoll->currentScale() * Game::instance().GetSpeed() * (pinned ? 0.5f : 1);
  m_attackBody->SetImpuls(m_impulsVector * strength);
  KeepOnAxis();
}

void DeathRay::KeepOnAxis() const {
  RagdollPart& chest = m_ragdoll->mainBody();
  // Measured in the weapon's own space, so it works for each way the weapon points. A chest at
  // -0.5 is pushed down the local y axis, one at -2 up it, and one at -1 is left alone.
  const float height = object().ToLocal(chest.GetPosition()).y;
  if (height > AXIS_TOP) chest.SetImpuls(-object().Matrix().y);
  if (height < AXIS_BOTTOM) chest.SetImpuls(object().Matrix().y);
}

void DeathRay::StopAttack() {
  // Only a running hold is stopped, so a building reset without one touches no ragdoll and reports
  // no achievement.
  if (!std::exchange(m_attacking, false)) return;
  if (m_attackBody) m_attackBody->UnfreezPos();
  if (m_ragdoll) {
    m_ragdoll->mainBody().UnfreezPos();
    m_ragdoll->m_isInDethRay = false;
    m_ragdoll->RemoveHoldingWeapon(*this);
  }
  if (!HaveAmmo()) Achievement86::Progress();

  // The second laser may still be waiting for its delay, and would otherwise start after the hold
  // has ended.
  StopSequences();
  m_ray->StopRay();
  m_teleportLaser->StopRay();
  m_animator->SetBool("attack", false);
  Get<SoundSource>().Stop();
}

// -- Through a teleport

GridElement* DeathRay::FindTeleport() const {
  const Vec2 heading = HeadingOf(object()), end = m_ray->Target();
  for (const Ref<GridElement>& mouth : PlacementGrid::instance().GetObjects()) {
    // Headings that are exactly opposite give -1; the limit of -0.5 accepts a mouth less than 60
    // degrees off.
    const bool facesBeam = Dot(HeadingOf(mouth->object()), heading) < -0.5f;
    // The result is the mouth that the beam leaves by, not the one that it enters.
    if (IsTeleport(mouth->GetWeaponType()) && facesBeam && mouth->Bounds().Contains(end)) return mouth->partner();
  }
  return nullptr;
}

Sequence DeathRay::CreateLaserTeleport() {
  const Vec2 heading = HeadingOf(m_teleportExit->object());
  m_teleportLaser->Reset();
  // The laser is placed and turned before the wait, so that it only has to be started afterwards.
  m_teleportLaser->object().SetPosition(m_teleportExit->object().ToWorld({MOUTH_X, -m_teleportExit->Size().y / 2}));
  SetHeading(m_teleportLaser->object(), heading);
  co_await Seconds(IsUpright(heading) ? LEVEL_EXIT_DELAY : WALL_EXIT_DELAY);
  m_ray->Complete();
  m_teleportLaser->StartRay(true);
}

void DeathRay::StopDealDamage() {
  // The event's passage is not looked at, so the ray acts only while it holds a dummy and its own
  // beam goes through a teleport. DriveAlong then changes the push and the frozen axis together.
  if (m_attacking && m_attackBody && m_teleportExit) DriveAlong(HeadingOf(m_teleportExit->object()));
}

}  // namespace zorvath
