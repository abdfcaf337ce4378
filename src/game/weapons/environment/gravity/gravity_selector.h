#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class PartSensor;

// A floating rune stone that turns the room's gravity the way that its arrow points, for a while, when the dummy
// touches it. A later gravity device takes over from it.
class GravitySelector : public BaseWeapon {
 public:
  // Nothing happens while it works or reloads.
  void On();
  // Ends the hold of whichever selector has gravity.
  static void RemoveGravityEffect();

  void ChangeDirection() override;
  void Declare(Fields& fields) override;
  void OnCreate() override;

 private:
  // Values of the animator's "state".
  enum class Look { working = 1, reloading, ready };

  void ResetForBuildingMode() override;
  // Quarter turns clockwise from up.
  int Turns() const;
  Sequence Work();
  void ShowTimeUsed(float share);
  void Show(Look look);

  float m_workTime = 5, m_reloadTime = 1;
  // What points along the direction.
  Ref<Object> m_art;
  // Its children go out one by one as the time runs.
  Ref<Object> m_indicator;
  Ref<Animator> m_anim;
  Ref<PartSensor> m_sensor;

  Task m_work;
};

}  // namespace zorvath
