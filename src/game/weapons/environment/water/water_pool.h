#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Fish;
class Water;

// A block of water held in mid-air, with a school of piranhas that bite whatever of the dummy is in it. Its origin is
// the top left corner of the water.
class WaterPool : public BaseWeapon {
 public:
  // The hand mode's flood: as wide as the room, off the grid, and without fish of its own. Move it to set the level.
  static WaterPool& CreateForHandMode();

  Water& water() const { return *m_water; }
  const std::vector<Ref<Fish>>& fish() const { return m_arrFish; }
  // Where fish swim to, in the world. It reaches above the surface, which makes them leap.
  Rect SwimArea() const;
  float fishAttackDelay() const { return m_attackDelay; }

  // One bite of one of its own fish.
  void AttackRagdoll(RagdollPart& part);

  void InitLevel(int level) override;
  void PlayMode() override;
  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

 private:
  void ResetForBuildingMode() override;
  void StockFish(int count);
  void Restock();
  int FishAmmo(int (Fish::*count)() const) const;

  Template m_fish;
  // At level 1, and then 2.
  std::array<int, 2> m_fishCount{5, 10};
  // Local: where fish wait for the play, and where they swim to.
  Rect m_startArea, m_swimArea;
  Ref<Water> m_water;

  std::vector<Ref<Fish>> m_arrFish;
};

}  // namespace zorvath
