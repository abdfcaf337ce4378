#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace zorvath {

class Particles;

// Lets flames and frost act on a creature without knowing its class. Put it on the object that has the body; any
// collider on it or under it counts. While it is disabled, as on a dead creature, neither takes hold.
//
//   FireAndFrost: {m_fire: fire, m_ice: ice}
//
// weapons/common/creature_fire and creature_ice are ready children for the two fields.
class FireAndFrost : public Component {
 public:
  // Null for anything that is no creature.
  static FireAndFrost* Of(const Collider& collider);

  // It has frozen (true) or thawed.
  Event<bool> frozenChanged;
  // Once in its life.
  Event<> firstFrozen;

  // Each call restarts its clock. Burning is only for show, while every Freez halves the velocity.
  void Burn();
  void Freez();
  void StopBurn();
  void StopFreez();
  bool onFire() const { return m_fireLeft > 0; }
  bool inFreez() const { return m_freezLeft > 0; }

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  Ref<Particles> m_fire;
  // Active while it is frozen.
  Ref<Object> m_ice;
  float m_fireTime = 3, m_freezTime = 5;

  float m_fireLeft = 0, m_freezLeft = 0;
  bool m_wasEverFrozen = false;
};

}  // namespace zorvath
