#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class PartSensor;
class Particles;

// A voodoo doll that shrinks or enlarges the dummy for a few seconds at a touch, and then recharges. It never runs out.
class ScaleVoodo : public BaseWeapon {
 public:
  // The values of its animator's "state".
  enum Pose { IDLE, READY, ACTIVE, ENDING };

  void StartScale(RagdollPart& part);

  void PlayMode() override;
  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

 private:
  void ResetForBuildingMode() override;
  Sequence Curse();
  void UpdateIndicator(float shareLeft);
  void SetPose(Pose pose);

  float m_targetScale = 0.65f, m_maxActiveTime = 4;
  Ref<PartSensor> m_sensor;
  Ref<Animator> m_anim;
  Ref<Particles> m_particles;
  // Its children are the segments of the countdown.
  Ref<Object> m_indicator;
};

}  // namespace zorvath
