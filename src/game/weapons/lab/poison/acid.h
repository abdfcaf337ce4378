#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// A blob of acid. It bursts on a live part or a wall, where that of an upgraded gun leaves a puddle.
// Its damage is its BulletStat's.
class AcidBullet : public Component {
 public:
  void Init(int weaponLevel) { m_weaponLvl = weaponLevel; }

  void Declare(Fields& fields) override;
  void PhysicsStep() override;
  void OnContactBegin(const Contact& contact) override;

 private:
  void HitWall(Vec2 normal);
  void Disable();

  // Both lie against a wall whose normal is their +x.
  Template m_acidOnWallTemplate, m_acidBoom;
  // Seconds that it stays after it has burst, for its drips and its sound.
  float m_timeLeft = 2;
  int m_weaponLvl = 1;
  bool m_inDestroy = false;
};

// A puddle of acid, which the first live part to touch it wipes off.
class AcidOnWall : public Component {
 public:
  void OnContactBegin(const Contact& contact) override;
};

}  // namespace zorvath
