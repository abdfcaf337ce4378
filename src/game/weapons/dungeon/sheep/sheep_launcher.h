#pragma once

#include <vector>

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class Sheep;

// A pen that sends the sheep at its door after the dummy, and then lets the next one out.
class SheepLauncher : public BaseWeapon {
 public:
  void PlayMode() override;
  void Declare(Fields& fields) override;
  // The first sheep is there from the start, so that the grid carries and draws it with the pen.
  void OnCreate() override { CreateSheep(); }
  void Start() override;
  void Update() override;

 private:
  void Attack(RagdollPart& part, float distance) override;
  void ResetForBuildingMode() override;

  void CreateSheep();

  Template m_sheepPref;
  Ref<Animator> m_animator;

  Ref<Sheep> m_currentSheep;
  std::vector<Ref<Sheep>> m_launchedSheeps;
  // The door is opening for the next one.
  bool m_inCreateSheep = false;
};

}  // namespace zorvath
