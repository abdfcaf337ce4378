/*
 * Each frame Update places the held weapon by the finger, turns it towards a target and then tests
 * whether to call the virtual Attack, so a weapon that follows the finger attacks with this
 * frame's m_target and m_aim. A thrown copy switches the following off and is aimed once through
 * UpdateAim, from which GetThrowForce works out its launch.
 */
#include "game/handmode/hm_base_ranged_weapon.h"

#include "engine/physics/physics.h"
#include "game/core/game.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

// The share of the remaining angle closed per second: a frame of 0.02 s turns a fifth of the way,
// and one of 0.1 s or more turns all of it.
constexpr float TURN_RATE = 10;

}  // namespace

void HM_BaseRangedWeapon::Declare(Fields& fields) {
  HM_BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_art, m_aimTypes, m_damageImpulse, m_throwForce, m_attackRange);
}

void HM_BaseRangedWeapon::Update() {
  // A weapon that has just been replaced must not take a parting shot.
  if (IsDoomed()) return;
  HM_BaseWeapon::Update();
  if (m_needUpdatePosAndAim && Game::instance().GetRagdoll()) UpdateAimAndPosition();
  if (m_art) m_art->SetLocalScale({1, object().Right().x < 0 ? -1.f : 1.f});

  const int fingersToFire = m_type == HM_WeaponType::BLACKHOLE ? 1 : 2;
  const bool playing = Game::state() == GameState::play && Game::instance().GetSpeed() != 0;
  if (playing && TouchCount() >= fingersToFire && m_target && m_currAttackDelay > m_attackDelay && isCanAttack()) {
    // Cleared before the override tests the price, so an attack that can't be paid for also waits
    // a full delay before the next try.
    m_currAttackDelay = 0;
    Attack();
  }
  // Only the base's Attack sets m_inAttack, so an override that never calls it gets no StopAttack
  // from here.
  if (TouchCount() < 2 && std::exchange(m_inAttack, false)) StopAttack();
}

void HM_BaseRangedWeapon::UpdateAimAndPosition() {
  const Vec2 finger = FingerPoint();
  m_aim = ClosestTargetPoint() - finger;
  // Turning comes first, because the offset below runs along the new direction.
  TurnToAim();
  const float offset = m_type == HM_WeaponType::BLACKHOLE ? 0 : MOBILE_OFFSET;
  if (Time::Scale() > 0) object().SetPosition(finger + object().Right() * offset);
}

// m_target stays the nearest part, also when another weapon is nearer still.
Vec2 HM_BaseRangedWeapon::ClosestTargetPoint() {
  m_target = Game::instance().GetRagdoll()->GetClosestPart(Position());
  Vec2 closest = m_target->GetPosition();
  for (HM_WeaponType type : m_aimTypes) {
    for (const HM_BaseWeapon* other : HM_WeaponCreater::instance().GetHMWeapons(type)) {
      if (Distance(other->GetPosition(), Position()) < Distance(closest, Position())) closest = other->GetPosition();
    }
  }
  return closest;
}

void HM_BaseRangedWeapon::UpdateAim(RagdollPart& part, bool instantAim, bool selectClosestPart) {
  m_target = selectClosestPart ? part.GetRagdoll().GetClosestPart(Position()) : part;
  m_aim = m_target->GetPosition() - Position();
  instantAim ? object().SetAngle(AngleOf(m_aim)) : TurnToAim();
}

void HM_BaseRangedWeapon::TurnToAim() {
  object().Rotate(DeltaAngle(object().Angle(), AngleOf(m_aim)) * Clamp01(Time::Delta() * TURN_RATE));
}

void HM_BaseRangedWeapon::Attack() {
  m_inAttack = true;
  if (m_damageImpulse > 0) m_target->SetImpuls(Normalized(m_target->GetPosition() - Position()) * m_damageImpulse);
}

Vec2 HM_BaseRangedWeapon::GetThrowForce() {
  // Needs m_aim set, and leaves the flight time for the caller. With an aim of {15, 0}, a force of
  // 30 and gravity {0, -10}, the flight takes 0.5 s and the launch is {30, 2.5}: the rise of 1.25
  // cancels the fall of 1.25.
  m_flightTime = Length(m_aim) / m_throwForce;
  return Normalized(m_aim) * m_throwForce - Physics::Gravity() * (m_flightTime / 2);
}

}  // namespace zorvath
