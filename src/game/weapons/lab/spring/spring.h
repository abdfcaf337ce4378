#pragma once

#include <vector>

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class Monstro;
class SpringAttack;

// Hits the live part that lands on its pad and launches the whole dummy, a few times a play. An upgraded one is a bomb
// after its last launch.
class Spring : public BaseWeapon {
 public:
  // Straight out of its surface, or slanted as seen when it stands on the floor. The fist always punches upwards.
  enum class SpringType { UP, LEFT, RIGHT, FIST };

  // Of unit length.
  Vec2 impulseDirection() const { return m_addImpulseDirection; }
  void AttackRagdoll(RagdollPart& part);
  // An animation event: leaves a live mine where the bomb would be.
  void ShowMine();

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void PhysicsStep() override;

 private:
  void OnShot(RagdollPart& part, float distance) override;
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;
  void SetParameters(Placement placement);
  void SetSolid(bool solid);
  void Explode(Ragdoll& ragdoll);
  void ReportLaunch(const Ragdoll& ragdoll) const;

  SpringType m_type = SpringType::UP;
  // On the touched part; every part gets a third of it as well.
  float m_addImpulse = 7;
  // Holds the pictures and the colliders, upright and slanting to the right.
  Ref<Object> m_art;
  Ref<Animator> m_animator;
  Ref<SpringAttack> phBody;
  // Where the bomb goes off.
  Ref<Object> m_minePos;
  Template m_minePref;

  Vec2 m_addImpulseDirection{0, 1};
  Ref<Object> m_mine;
  // Seconds since the last launch.
  float m_shotDelay = 0;
  bool m_canShot = true, m_needBoom = false;
};

// A spring's pad. The Monstros on it are launched along with the dummy.
class SpringAttack : public Component {
 public:
  void Reset();

  void OnContactBegin(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;

 private:
  std::vector<Ref<Monstro>> m_arrMonstro;
};

}  // namespace zorvath
