#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class PartSensor;

// A gyroscope that spends a charge to switch the room's gravity off for a while, when the dummy comes into it. A later
// gravity device takes over from it.
class ZeroGravity : public BaseWeapon {
 public:
  // Nothing happens while it runs, or without a charge.
  void Trigger(RagdollPart& part);

  void Declare(Fields& fields) override;
  void OnCreate() override;

 private:
  void ResetForBuildingMode() override;
  void Attack(RagdollPart&, float) override {}
  Sequence Activate();
  void SetRunning(bool running);

  float m_maxActiveTime = 3;
  Ref<Animator> m_anim;
  Ref<PartSensor> m_sensor;

  Task m_activation;
};

}  // namespace zorvath
