#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class AxeHolder;

// One axe of the fan, and a weapon of its own: it cuts what it strikes, gets bloodier, and shatters on its last hit.
// Any blow while it is armed, on a wall too, costs it a whole attack delay.
class AxeBlade : public BaseWeapon {
 public:
  // `speed` is in degrees a second, counter-clockwise.
  void Init(AxeHolder& axe, float speed, float damage, int maxAmmo, float attackDelay);
  // Turns the blade over so that its edge leads.
  void SetClockwise(bool clockwise);

  void Declare(Fields& fields) override;
  void OnContactBegin(const Contact& contact) override;
  void PhysicsStep() override;
  void PlayMode() override;

 private:
  void ResetForBuildingMode() override;
  void Cut(RagdollPart& part);
  void Break();
  // One fragment at a time, at random intervals.
  void UpdateDeleteBrokenBlade();

  // The picture and the collider; its animator has the bool "clockwise".
  Ref<Object> m_blade, m_trail;
  Ref<Animator> m_anim;
  // Its children are the fragments.
  Template m_brokenBladePref;
  float m_timeToDeleteMin = 0.1f, m_timeToDeleteMax = 0.2f;
  // Till the next fragment goes, in seconds of physics steps.
  float m_timeToDelete = 0.1f;
  bool m_updateBrokenBlade = false;

  Ref<AxeHolder> m_axe;
  float m_angularVelocity = 0;
  Ref<Object> m_brokenBlade;
};

}  // namespace zorvath
