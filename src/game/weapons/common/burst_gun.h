#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class Particles;

// A gun that pours something over the dummy. It hits after every attack delay, with no animation to wait for, and its
// spray and its sound run from the first hit until the target is lost or the gun is empty.
class BurstGun : public BaseWeapon {
 public:
  bool inAttack() const { return m_inAttack; }

  void FatalityWaitMode() override;
  void Declare(Fields& fields) override;

 protected:
  // A burst starts or ends. The base's sets the animator's "attack" and switches the spray.
  virtual void Work(bool on);
  virtual void SetActiveIdleSound(bool on) = 0;

  void OnShot(RagdollPart& part, float distance) override;
  void StopAttaking() override;
  void ResetForBuildingMode() override;

  Ref<Animator> m_anim;
  Ref<Particles> m_spray;

 private:
  void SetInAttack(bool inAttack);

  bool m_inAttack = false;
};

}  // namespace zorvath
