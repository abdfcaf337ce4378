#pragma once

#include <vector>

#include "game/grid/base_weapon.h"
#include "game/weapons/dungeon/spears/impaler.h"

namespace zorvath {

class PartSensor;
class Spear;

// One spear of the fan.
class SpearSensor : public Impaler {
 public:
  // Shows it at its place across the mounting, a little askew.
  void StartAttack(float across);
  void BuildingMode(bool resetBlood);

  void OnTriggerEnter(Collider& other) override;

 private:
  int m_hits = 0;
};

// A mounting that thrusts a fan of spears and pitchforks at whatever comes before it, holds what they meet at full
// reach, and pulls them back. A thrust costs a charge only if it hits.
class Spear : public BaseWeapon {
 public:
  bool isRetracting() const { return m_retracting; }
  // One of its spears has met the part.
  void Hit(RagdollPart& part);

  void PlayMode() override;
  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

 private:
  void ResetForBuildingMode() override;

  void StartAttack(const RagdollPart& part);
  Sequence Thrust();
  // Each drives the spears for one step, and returns whether any still moves.
  bool PushOut();
  bool PullBack();
  void ResetSpears(bool resetBlood);

  Template m_spearsPref;
  int m_spearsCount = 6, m_maxHitsOnThisAttack = 8;
  // How far they reach, and the seconds that they stay there.
  float m_spearPosOffset = 2.85f, m_hideDelay = 1;
  Ref<Object> m_spearsContaner;
  Ref<PartSensor> m_sensor;

  std::vector<Ref<SpearSensor>> m_spears;
  Ref<RagdollPart> m_lastPart;
  int m_hitsOnThisAttack = 0;
  bool m_retracting = false, m_needAttackSound = false;
  float m_soundAttackDelay = 0;
};

}  // namespace zorvath
