#pragma once

#include <vector>

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class Goblin;

// Turns towards the dummy and fires goblins at it. It hurts nothing itself: m_damage is that of a goblin's bite.
class GoblinCannon : public BaseWeapon {
 public:
  // The one fired last, while it lasts.
  Goblin* goblin() const { return m_goblin.get(); }

  void PlayMode() override;
  void Declare(Fields& fields) override;
  void Update() override;

 private:
  void Attack(RagdollPart& part, float distance) override;
  void HideWeapon() override { ChangeState(S_HIDEN); }
  void ResetForBuildingMode() override;

  void CreateGoblin();
  void UpdateReload();
  void UpdateGoblinInCannon();
  void UpdateCog();

  Template m_goblinPref;
  Ref<Animator> m_animator;
  // The head that looks out of the muzzle.
  Ref<Object> m_goblinArt;
  std::vector<Ref<Object>> m_cogs;

  Ref<Goblin> m_goblin;
  bool m_reloadedGoblin = true;
  // The barrel's angle in the last frame.
  float m_prevAngle = 0;
};

}  // namespace zorvath
