#pragma once

#include "game/handmode/hm_base_ranged_weapon.h"

namespace zorvath {

class RagdollPart;

// The bomb in the hand, and each copy that it lobs. A copy rolls about until it touches a live part.
class HM_Bomb : public HM_BaseRangedWeapon {
 public:
  // Both last until it touches a wall or a box. A bomb that the axe has struck explodes twice as hard.
  void HitByAxe(bool hit);
  void FromBlackhole() { m_fromBlackHole = true; }

  void Declare(Fields& fields) override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnDestroy() override;

 private:
  void Attack() override;
  void RealAttack();
  void SetInWater(bool inWater);
  void CoolDown();
  void Boom(RagdollPart& part);

  float m_radius = 5;
  Ref<Object> m_trail, m_hitByAxeSprite;

  bool m_hitByAxe = false, m_fromBlackHole = false, m_inWater = false;
};

}  // namespace zorvath
