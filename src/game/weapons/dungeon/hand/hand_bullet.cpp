/*
 * Steers a shot at its part anew each frame and ends it at the first part or wall, dealing the
 * damage through its hand. Init has to come first: without a target, Update sets no course.
 */
#include "game/weapons/dungeon/hand/hand_bullet.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/dungeon/hand/hand.h"

namespace zorvath {

REGISTER_COMPONENT(HandBullet);

void HandBullet::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_speed, m_hitParticlePref); }

void HandBullet::Init(RagdollPart& target, Hand& parentHand) {
  m_target = target;
  m_parentHand = parentHand;
}

void HandBullet::Update() {
  if (!m_target) return;
  object().SetAngle(AngleOf(m_target->GetPosition() - Position()));
  Get<Body>().SetVelocity(object().Right() * m_speed);
}

void HandBullet::OnTriggerEnter(Collider& other) {
  RagdollPart* part = PartOf(other);
  // Once doomed it ignores further contacts, so touching two parts together still makes one hit.
  if (IsDoomed() || !(part || other.object().HasTag("walls"))) return;
  if (part && m_parentHand) m_parentHand->DealDamage(*part, Normalized(part->GetPosition() - Position()));
  if (m_hitParticlePref) m_hitParticlePref.Instantiate(Position());
  object().Destroy();
}

}  // namespace zorvath
