#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class BloodStages;
class FixedJoint;
class PartSensor;

// A pole that shoots out of the wall when the dummy's chest passes in front of it, carries the dummy for a moment, and
// tosses it up as it draws back. In the hand mode it also goes for the target boxes.
class Stake : public BaseWeapon {
 public:
  bool onStake() const;

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void PhysicsStep() override;

 private:
  enum class Stroke { hidden, thrusting, out };

  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;

  bool IsArmedFor(const RagdollPart& part) const;
  void LineUp(RagdollPart& part) const;
  void Pierce(RagdollPart& part);
  void Fixing(RagdollPart& touched);
  void ReportImpaling() const;
  Sequence Fix();
  void DeleteJoints();
  void LetGo();

  // The events of the attack's animation.
  void ThrustEnded() { m_stroke = Stroke::out; }
  void StakeRetracts();
  void StakeEndAttack() { DeleteJoints(); }
  void StakeHidden() { m_stroke = Stroke::hidden; }

  // The first watches the line of fire, the second is the pole itself, and the third strips a body off at the wall.
  Ref<PartSensor> m_aimSensor, m_fixSensor, m_releaseSensor;
  Ref<Animator> m_animator;
  // On the moving pole.
  Ref<FixedJoint> m_joint;
  Ref<BloodStages> m_blood;

  Stroke m_stroke = Stroke::hidden;
  // From the hit to the release.
  Ref<RagdollPart> m_targetPart;
  bool m_impaling = false, m_canAttack = true, m_jointCanBeDestroy = false;
};

}  // namespace zorvath
