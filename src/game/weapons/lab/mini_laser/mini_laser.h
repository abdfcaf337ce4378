#pragma once

#include "game/weapons/common/tripwire.h"

namespace zorvath {

class Animator;
class Particles;

// A small emitter. A pair of them keeps a thin laser line up all through the play, until it has burnt out.
class MiniLaser : public Tripwire {
 public:
  void Declare(Fields& fields) override;
  void Update() override;

 private:
  void PartEntered(RagdollPart& part) override;
  void PartLeft() override { m_needAttack = false; }
  void OnShot(RagdollPart& part, float distance) override;
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;
  void FadeLine();

  Ref<Animator> m_anim;
  // The line as it is seen in play: one unit long, and stretched.
  Ref<Object> m_img;
  Ref<Particles> m_burn;
  // Seconds that the line takes to go out.
  float m_fadeTime = 1;
};

}  // namespace zorvath
