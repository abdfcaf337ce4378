#pragma once

#include <vector>

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class PartSensor;

// A bed of spikes that shoot out at a touch. The parts that they meet stick, slide off slowly, and are hit at every
// tick; each tick costs one charge, however many parts it hits.
class Spikes : public BaseWeapon {
 public:
  bool showed() const { return m_showed; }

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

 private:
  void ResetForBuildingMode() override;

  bool MayPin(const RagdollPart& part) const;
  void StartAttack(RagdollPart& part);
  void ShootOut(RagdollPart& part);
  void Tick();
  void HitPinnedParts();
  void EndAttack(RagdollPart& part);
  void StopAttackAfter(float seconds);
  void StopAttack();
  void LetGo();
  bool IsOnWall() const;

  // Spaces the sound of the thrust over all spikes.
  static inline float _soundAttackTimeout = 0.1f;

  // Seconds that they stay out at most, and that the sensor then stays off.
  float m_outTime = 3, m_spikeShowDelay = 1;
  Ref<PartSensor> m_sensor;
  Ref<Animator> m_animator;

  // In order of arrival.
  std::vector<Ref<RagdollPart>> m_arrBodyOnSpikes;
  bool m_showed = false;
  Task m_stopAttackSequence;
  float m_spikeAttackingDelay = 0;
  // Seconds until a part that arrives is reported again as the spikes at work; it runs down every frame.
  float m_ach99Checker = 0;
};

}  // namespace zorvath
