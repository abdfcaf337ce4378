#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace zorvath {

class BaseWeapon;
class Body;
class HingeJoint;
class Ragdoll;
class RagdollPart;

// The stiff hinges by which a hook, a wheel or a spear carries parts of the dummy, and the weapon's entry among the
// dummy's holding weapons. A weapon keeps one as a member, and calls LetGo when it is done and after a stop.
class PartPins {
 public:
  // Ties the part to the body just as it lies now. A part may have several pins. The joint sits on the part's object.
  HingeJoint& Pin(RagdollPart& part, Body& holder);
  void Unpin(const RagdollPart& part);
  void UnpinAll();
  // Loose pins hold nothing, and take hold afresh where the parts lie when they are tightened again.
  void SetLoose(bool loose);

  bool IsEmpty() const { return m_pins.empty(); }
  bool IsPinned(const RagdollPart& part) const;
  // Those that still exist, dead or alive, oldest first and once for each pin.
  std::vector<Ref<RagdollPart>> Parts() const;

  // Enters the weapon among the holding weapons of the part's dummy. A target box is no part of it, and enters nothing.
  void Hold(BaseWeapon& weapon, const RagdollPart& part);
  // The dummy that Hold has entered the weapon with, or null.
  Ragdoll* heldDummy() const { return m_dummy.get(); }
  // Takes out every pin, and the entry.
  void LetGo();

 private:
  struct Entry {
    Ref<RagdollPart> part;
    Ref<HingeJoint> joint;
  };

  static void Pull(const Entry& pin);

  std::vector<Entry> m_pins;
  Ref<BaseWeapon> m_weapon;
  Ref<Ragdoll> m_dummy;
};

}  // namespace zorvath
