#pragma once

#include <vector>

#include "game/grid/base_weapon.h"
#include "game/weapons/dungeon/spears/impaler.h"

namespace zorvath {

class PartSensor;
class SpearCenter;

// One of the shield's spears. It is hidden while it is idle.
class SpearSpear : public Impaler {
 public:
  bool canAttack() const { return !object().IsSwitchedOn(); }
  void Attack(RagdollPart& part);

  void OnTriggerEnter(Collider& other) override;

 private:
  Sequence Stab(Ref<RagdollPart> target);
  float Offset() const { return Length(object().LocalPosition()); }
  SpearCenter& shield() const;

  int m_bloodLvl = 0;
  bool m_inMove = false, m_wasHit = false;
};

// A shield from behind which single spears stab at the parts that come near. The first hit opens a short burst, in
// which more spears may follow without a reload. Each spear that hits costs a charge.
class SpearCenter : public BaseWeapon {
 public:
  // Stabs at the part if it may.
  void AddPart(RagdollPart& part);

  // For its spears: one turns back, or hits for the first time on its way out.
  void RemovePart(const Ref<RagdollPart>& part, bool wasHit);
  void DecAmmo();
  void PlayShowHideSFX() const;
  void PlayHitSFX() const;

  void PlayMode() override;
  void Declare(Fields& fields) override;
  void OnCreate() override;
  void PhysicsStep() override;
  void Update() override;

 private:
  void ResetForBuildingMode() override;
  // Null when all that it may have are out.
  SpearSpear* IdleSpear();
  void Arm() { m_delay = m_attackDelay + 1; }
  void EndBurst();

  Template m_spearsPref;
  int m_maxSpearsCount = 12;
  // The seconds that a burst lasts, and the least between two spears.
  float m_maxActiveTime = 1, m_maxSpearDelay = 0.05f;
  Ref<Object> m_spearsHolder;
  Ref<PartSensor> m_sensor;

  std::vector<Ref<SpearSpear>> m_createdSpears;
  std::vector<Ref<RagdollPart>> m_attackedParts;
  bool m_inActiveStage = false;
  float m_currActiveTime = 0, m_currSpearDelay = 0;
};

}  // namespace zorvath
