#pragma once

#include <vector>

#include "game/handmode/hm_base_weapon.h"

namespace zorvath {

class RagdollPart;

// A held weapon that follows the first finger, turns towards the nearest target, and attacks while a second is down.
class HM_BaseRangedWeapon : public HM_BaseWeapon {
 public:
  // For copies, which do not aim by themselves.
  void UpdateAim(RagdollPart& part, bool instantAim, bool selectClosestPart);
  bool m_needUpdatePosAndAim = true;

  void Declare(Fields& fields) override;
  void Update() override;

 protected:
  // Called whenever the delay has run out and an attack is allowed. The override tests the price, and pays it.
  virtual void Attack();
  // The second finger has left after the base's Attack.
  virtual void StopAttack() {}
  // The launch velocity that carries a thrown copy to its target under the present gravity.
  Vec2 GetThrowForce();

  float m_damageImpulse = 0, m_throwForce = 30, m_attackRange = 4;
  // Optional: the child that is mirrored so as never to hang upside down.
  Ref<Object> m_art;
  Ref<RagdollPart> m_target;
  Vec2 m_aim{1, 0};
  float m_flightTime = 0;
  bool m_inAttack = false, m_inFlight = false;

  // Follows the finger, and turns towards the nearest target.
  void UpdateAimAndPosition();

 private:
  Vec2 ClosestTargetPoint();
  void TurnToAim();

  // Other held things that it aims at when they are nearer than the dummy.
  std::vector<HM_WeaponType> m_aimTypes;
};

}  // namespace zorvath
