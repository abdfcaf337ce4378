#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class BoxCollider;
class Sprite;

// One of two weapons that hurt whatever crosses the line between their centres. The second to be placed is the main
// one: it has the line's sensor, shows the line while the player builds, and counts the ammunition for both.
// Only the part that entered last is hit, once in each reload. Its template extends weapons/common/tripwire.
class Tripwire : public BaseWeapon {
 public:
  // Null while the first of a pair waits.
  Tripwire* GetConnectedPart() const;
  bool IsMain() const;

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

 protected:
  // Dead parts count too.
  virtual void PartEntered(RagdollPart& part) = 0;
  virtual void PartLeft() = 0;
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;

  // From this weapon's centre to its partner's.
  Vec2 Span() const { return GetConnectedPart()->GetCenterPos() - GetCenterPos(); }

  // Starts at the centre and points at the partner.
  Ref<Object> m_ray;
  Ref<BoxCollider> m_sensor;
  Ref<RagdollPart> m_lastPart;
  bool m_needAttack = false;

 private:
  void UpdateRay();
  void AttackLastPart();

  Ref<Sprite> m_preview;
};

}  // namespace zorvath
