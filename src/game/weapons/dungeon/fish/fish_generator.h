#pragma once

#include <vector>

#include "game/grid/base_weapon.h"

namespace zorvath {

class mFishCollider;

// Keeps one flying fish loaded, and brings up the next when that has bitten. Its m_rotationSpeed is the angle that they
// fly off at, and its ammunition counts the loaded fish too.
class mFishGenerator : public BaseWeapon {
 public:
  // A quarter turn counter-clockwise.
  void ChangeDirection() override;
  // The loaded fish has bitten.
  void Reload();

  mFishCollider* currentFish() const { return m_currentFish.get(); }
  // Where one of its fish last hurt the dummy, which the finishing scene starts from.
  Vec2 lastPosDealDamage() const { return m_lastPosDealDamage; }
  void SetLastPosDealDamage(Vec2 position) { m_lastPosDealDamage = position; }

  void Declare(Fields& fields) override;
  void OnCreate() override { CreateFish(); }
  void PhysicsStep() override;

 private:
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;
  void CreateFish();

  Template m_fish;
  // Whether its fish end as bombs, or only fade away.
  bool m_explode = true;

  Ref<mFishCollider> m_currentFish;
  std::vector<Ref<mFishCollider>> m_launchedFishes;
  Vec2 m_lastPosDealDamage{};
};

}  // namespace zorvath
