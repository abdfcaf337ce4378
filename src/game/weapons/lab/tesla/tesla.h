#pragma once

#include "game/weapons/common/tripwire.h"

namespace zorvath {

class Animator;
class Lighting;

// The lab's Tesla coil. Lightning jumps between a pair of them while the dummy is in the way.
class Tesla : public Tripwire {
 public:
  void Declare(Fields& fields) override;
  void Update() override;

 private:
  void PartEntered(RagdollPart& part) override;
  void PartLeft() override;
  void OnShot(RagdollPart& part, float distance) override;
  void ResetForBuildingMode() override;
  void StopLightening();
  // On both coils.
  void SetRotation(bool working);

  Ref<Lighting> m_lighting;
  Ref<Animator> m_anim;
  int m_partsCounter = 0;
};

}  // namespace zorvath
