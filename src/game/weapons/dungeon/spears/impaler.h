#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/weapons/common/part_pins.h"

namespace zorvath {

// A spear or a pitchfork, whichever head it draws when it is made: what the wall's and the shield's have in common.
// It points along its x axis, and carries the parts that it runs through.
class Impaler : public Component {
 public:
  // Whether a spear weapon of this type may touch the part: it does not take the dummy from other weapons.
  static bool MayImpale(const BaseWeapon& weapon, const RagdollPart& part);

  // Forwards, in units a second.
  void SetSpeed(float speed);
  // Lets go of every part.
  void RemoveJoints();
  // Tugs the part after the withdrawing spear, unless another spear still has the dummy. Returns whether it did.
  static bool TryThrowOff(RagdollPart& part, Vec2 forward);
  Vec2 Forward() const { return Normalized(object().Matrix().x); }

  void Declare(Fields& fields) override;
  void OnCreate() override;

 protected:
  // Pins the part, unless a spear has it already. Returns whether it did.
  bool TryPin(BaseWeapon& weapon, RagdollPart& part);
  // Counts the part as impaled until RemoveJoints.
  void Claim(RagdollPart& part);
  void ShowBlood(int stage) const;

 private:
  Ref<Object> m_heads;
  PartPins m_pins;
  std::vector<Ref<RagdollPart>> m_hitedParts;
};

}  // namespace zorvath
