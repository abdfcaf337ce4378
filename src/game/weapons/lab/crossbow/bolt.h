#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace zorvath {

class Crossbow;

// A crossbow's bolt, with its origin at the tip. It keeps the angle that it was shot at, or that a teleport gave it,
// and sticks in the first wall or part that it meets.
class BoltCollision : public Component {
 public:
  void SetCrossbow(Crossbow& crossbow);

  void OnTriggerEnter(Collider& other) override;

 private:
  void StickIn(const Collider& other);

  Ref<Crossbow> m_crossbow;
  bool m_stuck = false;
};

// Pulls the stuck bolts of all crossbows out again, one at a time and the oldest first.
class CrossbowBoltManager : public Component, public Single<CrossbowBoltManager> {
 public:
  void AddAsHit(Object& bolt, bool playerHit);
  // Forgets them: each crossbow destroys its own.
  void ClearBolts();

  void Declare(Fields& fields) override;
  void PhysicsStep() override;

 private:
  struct Hit {
    Ref<Object> bolt;
    bool inRagdoll;
  };

  void ReportBoltsInRagdoll() const;

  std::deque<Hit> m_arrHit;
  // Seconds between two removals.
  float m_minTime = 0.5f, m_maxTime = 1;
  float m_timeToDelete = 1, m_currentTime = 0;
};

}  // namespace zorvath
