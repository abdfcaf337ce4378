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
  float TargetScale() const;

  float m_targetScale = 0.65f, m_maxActiveTime = 4;
  // The size that it gives in the armory, where the dummy has half the health and one bomb's blast reaches all of it;
  // 0 keeps m_targetScale there too.
  float m_handModeScale = 0;
  Ref<PartSensor> m_sensor;
  Ref<Animator> m_anim;
  Ref<Particles> m_particles;
  // Its children are the segments of the countdown.
  Ref<Object> m_indicator;
};

}  // namespace zorvath
