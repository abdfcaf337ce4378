#pragma once

#include "engine/audio/clip.h"
#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class DragonBreath;

// A dragon's head in a hole in the wall. It wakes as play starts, follows the dummy with a jet of fire or frost, and
// goes back to sleep when it is out of breath.
class Dragon : public BaseWeapon {
 public:
  void PlayMode() override;
  void FatalityWaitMode() override;
  void InitLevel(int level) override;

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  void OnShot(RagdollPart& part, float distance) override;
  void StopAttaking() override;
  void ResetForBuildingMode() override;

  void ReadyToAttack();
  void UpdateAngle();
  void StartBreath();
  Sequence GoToSleep();

  // It turns about its own origin, to look at the dummy from the point where its breath runs out straight.
  Ref<Object> m_dragonHead, m_aimPos;
  Ref<Animator> m_hideAnim, m_headAnim;
  Ref<DragonBreath> m_breath;
  Clip m_breathEndAudio;
  // Degrees a second, on the way back to rest.
  float m_headRotationSpeed = 80;
};

}  // namespace zorvath
