#pragma once

#include <vector>

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class RocketBullet;

// The rocket launcher. It fires a homing rocket from each of its tubes in turn, one tube or two by its level, and then
// reloads them. Now and then a tube is loaded with a chicken.
class Rocket : public BaseWeapon {
 public:
  // The blast of one of its rockets.
  void SetRealDemage(Vec2 position, float damage, float impulse);

  void Declare(Fields& fields) override;
  void Update() override;
  void InitLevel(int level) override;
  void AttackEnded() override;

 private:
  struct Tube {
    Ref<Animator> animator;
    Ref<Object> rocket, chicken;

    void Load(bool withChicken) const;
    void Declare(Fields& fields);
  };

  void OnShot(RagdollPart& part, float distance) override;
  void ResetForBuildingMode() override;
  Sequence Reload();
  std::size_t TubeCount() const { return m_lvl >= 2 ? m_tubes.size() : 1; }

  Template m_bullet;
  std::vector<Tube> m_tubes;
  // The plug in the place of the second tube.
  Ref<Object> m_rocketHolder;
  Ref<Animator> m_display;
  float m_timeToReload = 0.5f, m_chickenChance = 0.15f;

  std::size_t m_currentRoketIndex = 0;
  std::vector<Ref<RocketBullet>> m_arrRocketsBullet;
};

}  // namespace zorvath
