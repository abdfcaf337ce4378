#pragma once

#include "game/weapons/common/burst_gun.h"

namespace zorvath {

// Holds the whole dummy in a weightless field, and wears every part down a little with each pulse.
class GravityGun : public BurstGun {
 public:
  // A frame from now the field goes off, or on. Nothing in the game waits so yet.
  Sequence WaitStopAttack();
  Sequence WaitStartAttack();
  bool holdsTheDummy() const { return m_isAttacking; }

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  void Work(bool on) override;
  void SetActiveIdleSound(bool on) override;
  void OnShot(RagdollPart& part, float distance) override;
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;

  void StartAttack();
  void StopAttack();

  float m_allPartsDamage = 1;
  // One unit long, and what glows at its far end.
  Ref<Object> m_ray, m_grip;
  // Until its first stop it goes for the chest, not for the nearest part.
  bool m_targetsChest = true;
  // Its field holds the dummy.
  bool m_isAttacking = false;
};

}  // namespace zorvath
