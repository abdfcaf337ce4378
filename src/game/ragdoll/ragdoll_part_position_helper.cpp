/*
 * Keeps another object's joint anchor on a point of this one: UpdateJointPos records the point
 * from where the anchor is now, and while active each physics step moves the target so that the
 * two meet again.
 */
#include "game/ragdoll/ragdoll_part_position_helper.h"

#include "engine/physics/joint.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {

REGISTER_COMPONENT(RagdollPartPositionHelper);

void RagdollPartPositionHelper::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_targetTransform); }

void RagdollPartPositionHelper::OnCreate() {
  if (m_targetTransform) UpdateJointPos();
}

void RagdollPartPositionHelper::SetTarget(Object& target) {
  m_targetTransform = target;
  UpdateJointPos();
}

void RagdollPartPositionHelper::UpdateJointPos() {
  const Joint* joint = m_targetTransform->TryGet<FixedJoint>();
  // A fixed joint wins over a hinge.
  if (!joint) joint = m_targetTransform->TryGet<HingeJoint>();
  if (!joint) return;
  m_targetAnchor = joint->Anchor();
  m_pin = object().ToLocal(m_targetTransform->ToWorld(m_targetAnchor));
}

void RagdollPartPositionHelper::PhysicsStep() {
  if (!m_active || !m_targetTransform) return;
  // A dead part may have come off, so it is no longer held.
  if (const auto* part = m_targetTransform->TryGet<RagdollPart>(); part && part->isDead()) return;
  m_targetTransform->SetPosition(object().ToWorld(m_pin) - m_targetTransform->Matrix().Vector(m_targetAnchor));
}

}  // namespace zorvath
