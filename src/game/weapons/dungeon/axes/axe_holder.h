#pragma once

#include <array>

#include "game/grid/base_weapon.h"

namespace zorvath {

class m_Axe;

// The dungeon's rotor: a hub that whirls one battle axe, or two once it is upgraded. It only starts, stops and tunes
// them. Its m_rotationSpeed is in degrees a second, counter-clockwise.
class m_AxeHolder : public BaseWeapon {
 public:
  void ChangeDirection() override;
  void InitLevel(int level) override;
  void FatalityWaitMode() override;

  void Declare(Fields& fields) override;
  void OnCreate() override { ShowDirection(); }

 private:
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;
  void ShowDirection();

  std::array<Ref<m_Axe>, 2> m_axes;
  Ref<Object> m_secondRing, m_rotationDirection;
};

}  // namespace zorvath
