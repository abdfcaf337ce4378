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
// With m_clocksTogether each clock also runs while the other element holds, so a creature frozen and burning at once
// thaws and goes out twice as fast. A clock runs out once more than its time has passed; with m_outAtTime, already
// once its time is reached. With m_iceFade (alpha a second) the ice melts away after a thaw rather than
// vanishing; the ice object then needs a Drawable.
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
  // At once drops the ice without letting it melt.
  void StopFreez(bool atOnce = false);
  bool onFire() const { return m_onFire; }
  bool inFreez() const { return m_inFreez; }

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  Ref<Particles> m_fire;
  // Active while it is frozen.
  Ref<Object> m_ice;
  float m_fireTime = 3, m_freezTime = 5;
  bool m_clocksTogether = false, m_outAtTime = false;
  float m_iceFade = 0;

  float m_fireLeft = 0, m_freezLeft = 0;
  bool m_onFire = false, m_inFreez = false;
  bool m_wasEverFrozen = false;

  void Melt(float delta);
  bool RunOut(float left) const { return m_outAtTime ? left <= 0 : left < 0; }
};

}  // namespace zorvath
