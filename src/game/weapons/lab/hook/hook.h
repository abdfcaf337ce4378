#pragma once

#include <vector>

#include "game/weapons/common/part_pins.h"
#include "game/weapons/environment/saw_tracks/movable_by_path.h"

namespace zorvath {

class Animator;
class HookChain;
class PartSensor;

// A spiked mace that catches the parts that touch it, gnaws at the last of them, lets go, and rests. Each hold costs a
// charge, and after the last its spikes break off. The lab's hangs from a chain; the dungeon's stands still.
class Hook : public MovableByPath {
 public:
  // A dead part only sticks: it starts no hold and is never hit.
  void HookRagdoll(RagdollPart& part);
  // Drops whatever it carries. Without `resetHooking` the hold runs on, empty.
  void DestroyHook(bool resetHooking);

  bool isHooking() const { return m_phase == Phase::holding; }
  bool isAfterHoking() const { return m_phase == Phase::resting; }
  bool isDestroy() const { return m_phase == Phase::broken; }

  void InitLevel(int level) override;
  // In hand it is drawn as off its track; it rises again as it is put back on one.
  void SetWeaponInMouse(bool inMouse) override;

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void PhysicsStep() override;
  void Update() override;

 private:
  enum class Phase { ready, holding, resting, broken };

  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;

  void Enter(Phase phase);
  bool MayCatch(const RagdollPart& part) const;
  void StartHold(RagdollPart& part);
  void RemoveHookRagdoll(RagdollPart& part);
  void Gnaw();
  void EndHold();
  void BreakSpikesOff();
  void ShowSpikes(bool shown);

  // Spaces the sound of a catch over all hooks.
  static inline float _soundHookTimeout = 0.1f;

  // Seconds of a hold, and of the rest after it.
  float m_timeToDestroy = 2, m_hookDelay = 4;
  // The second set comes with the upgrade. Each spike has a body, switched off.
  Ref<Object> m_spikes1, m_spikes2;
  Ref<PartSensor> m_exitSensor;
  Ref<Animator> m_animator;
  // Null for the dungeon's.
  Ref<HookChain> m_chain;

  Phase m_phase = Phase::ready;
  float m_phaseTime = 0, m_hookCurrentAttackTime = 0;
  PartPins m_pins;
  // Those of the pinned parts that were alive when they were caught, and the last of them.
  std::vector<Ref<RagdollPart>> m_arrBodyConnectedToHook;
  Ref<RagdollPart> m_bodyToAttack;
  int m_partsCaught = 0;
  bool m_ach62Inc = false;
};

}  // namespace zorvath
