#pragma once

#include <vector>

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class Body;

// Shoots a harpoon that tethers the dummy and does not hurt it. It holds still until the rope breaks, and only then
// counts the shot and reloads.
class Ballista : public BaseWeapon {
 public:
  // The rope has broken.
  void Reload();
  // Where the rope comes out, along its x axis.
  Body& ropeAnchor() const { return *m_ropeAnchor; }
  // The part that turns to aim, from which the rope comes.
  const Object& art() const { return *m_weaponObj; }
  // Sets how fast the rope is fed out.
  float bulletForce() const { return m_bulletForce; }

  void Declare(Fields& fields) override;

 private:
  void Attack(RagdollPart& part, float distance) override;
  void ResetForBuildingMode() override;
  void CreateBullet();

  Template m_bullet;
  float m_bulletForce = 300;
  Ref<Animator> m_anim;
  Ref<Body> m_ropeAnchor;

  std::vector<Ref<Object>> m_bullets;
  Vec2 m_targetPos{};
};

}  // namespace zorvath
