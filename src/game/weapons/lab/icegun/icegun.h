#pragma once

#include <vector>

#include "game/weapons/common/burst_gun.h"

namespace zorvath {

// Stands in the middle of the room and sprays frost, which stiffens the whole dummy. It stays there when it is empty.
class icegun : public BurstGun {
 public:
  // A volley of harmless icicles from every barrel, until it is empty. No attack of the gun's own starts it.
  Sequence Shoot();

  void Declare(Fields& fields) override;

 private:
  void SetActiveIdleSound(bool on) override;
  void HideWeapon() override { ChangeState(S_HIDEN); }
  void ResetForBuildingMode() override;

  Template m_iceBulletPref;
  // The barrels of the volley. Each fires along its parent's y axis.
  std::vector<Ref<Animator>> m_arrGun;
};

// An icicle of the volley. It sticks in a part, or in a wall with a mark of frost, and soon melts.
class IceCollision : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void LayFrost(const Rect& wall) const;

  // Its children are the marks to choose from.
  Template m_frostPref;
  float m_timeToDestroy = 1.5f;
  bool m_stuck = false;
};

}  // namespace zorvath
