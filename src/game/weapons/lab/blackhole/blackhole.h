#pragma once

#include <vector>

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class BlackholeMesh;
class Body;
class CircleProgressor;

// Sleeps until a live part or a fish comes near. Then it pulls in whatever enters its sensors and hurts the parts among
// that, for a time; it rests; and it wakes only so often in a play. It has a cycle of its own, and never aims.
class Blackhole : public BaseWeapon {
 public:
  enum class HoleState { S_ATTACK, S_RELOAD, S_READY };

  HoleState holeState() const { return m_blackholeState; }
  // Captures the body if the hole is active, or if it is ready and `turnOn` wakes it.
  void AddRigidBody(Body& body, bool turnOn);

  void Declare(Fields& fields) override;
  void Update() override;
  void InitLevel(int level) override;
  void RemovedFromGrid() override { StopSuck(); }

 private:
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;
  void Activate();
  void Rest();
  void SetActiveLook(bool active);
  void SetActiveIdleSound(bool on);
  void UpdateActive();
  void UpdateResting();
  void UpdateSuck();
  void StopSuck();
  void DealDamageToAllParts();

  float m_maxActiveTime = 5, m_maxReloadTime = 5, m_maxDamageDelay = 0.5f;
  int m_maxAttacks = 3;
  float blackholeMass = 1e7f;
  // Of a captured body.
  float m_drag = 1;
  Ref<Animator> m_anim;
  Ref<BlackholeMesh> m_blackholeMesh;
  Ref<Object> m_raysHolder, m_sensors;
  Ref<CircleProgressor> m_progressor;

  HoleState m_blackholeState = HoleState::S_READY;
  // Seconds in that state, and since the last damage.
  float m_stateTime = 0, m_currDamageDelay = 0;
  float m_currDisplacement = 0;
  int m_attacks = 0;
  std::vector<Ref<Body>> m_bodies;
};

// A trigger under a black hole, which hands it the bodies that enter.
class BlackholeSensor : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace zorvath
