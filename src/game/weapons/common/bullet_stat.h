#pragma once

#include "engine/scene/component.h"
#include "game/grid/weapon_type.h"

namespace zorvath {

// What a projectile tagged "bullet" does to the part that it strikes, and whether a teleport may take it yet.
// A new one is left alone for a moment, so that a mouth beside the gun does not swallow it.
class BulletStat : public Component {
 public:
  // Cleared by the first hit.
  bool m_isActive = true;
  int m_damage = 0;
  float m_impulse = 0;
  // The weapon that the hit is booked under.
  WeaponType m_type = UNKNOWN_WEAPON;

  bool GetIgnoreTeleport() const { return m_ignoreTeleport; }
  // True starts the moment again.
  void SetIgnoreTeleport(bool ignore);

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  bool m_ignoreTeleport = true;
  float m_maxDelay = 0.3f, m_currDelay = 0;
};

}  // namespace zorvath
