#pragma once

#include <optional>
#include <vector>

#include "engine/audio/clip.h"
#include "game/achievements/turbo_weapon.h"
#include "game/grid/base_weapon.h"
#include "game/weapons/common/part_pins.h"

namespace zorvath {

class Body;
class PartSensor;

// A spiked wheel that pins whatever rolls into it, turns it round for a while, hurting it all the way, and lets go.
// Each grab costs one charge. Its m_rotationSpeed holds both direction and gear: positive is clockwise.
class Wheel : public BaseWeapon, public TurboWeapon {
 public:
  static constexpr float ROTATION_SPEED_NORMAL = 50, ROTATION_SPEED_TURBO = 500;

  bool IsInTurbo() const override { return std::abs(m_rotationSpeed) == ROTATION_SPEED_TURBO; }
  bool inHold() const { return m_inHold; }
  // Seconds a normal hold lasts at this wheel's level; a turbo hold is a ninth of it.
  float MaxHoldTime() const;

  void ChangeDirection() override;
  void ChangeTurbo() override;
  void InitLevel(int level) override;

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void PhysicsStep() override;
  void Update() override;

 private:
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;
  void ShowSettings();

  bool IsTakenElsewhere() const;
  void AddPart(RagdollPart& part);
  void OnPartAdded(RagdollPart& part);
  void StartHold(const RagdollPart& part);
  void RemovePart(RagdollPart& part);
  void DamagePart(RagdollPart& part);
  void DamageAllParts();
  void AddBlood(Vec2 position);
  void EndHold();
  void ReleaseRagdoll();
  void LeaveDummyToOthers();
  void BlinkJoints(bool blink);
  void UpdateRagdollOnRocket();
  void PlayHitSound() const;

  // Seconds.
  float m_maxHoldTime = 3, m_periodicDamageMaxDelay = 0.5f;
  // The upgraded wheel's hold, where its template sets one.
  std::optional<float> m_upgradedHoldTime;
  // The ammunition factor of an upgraded wheel in turbo.
  float m_turboAmmo = 3;
  Clip m_rotation, m_stop, m_turbo;
  Ref<Body> m_wheelBody;
  Ref<PartSensor> m_enterSensor, m_exitSensor;
  Ref<Object> m_spikes, m_cog, m_rotationDirection, m_turboIndicator;

  // Those that have entered, and have neither left nor been released.
  std::vector<Ref<RagdollPart>> m_parts;
  PartPins m_pins;
  bool m_inHold = false, m_inBlink = false, m_needDamageSound = false;
  int m_blinkValue = 0;
  float m_currHoldTime = 0, m_periodicDamageDelay = 0, m_soundAttackDelay = 0;
  // What is left of the rest after a release.
  float m_noContactsTime = 0;
};

}  // namespace zorvath
