#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

// A frost ray that brakes the part that it hits, and that part's neighbours. No weapon id has it.
class Frostgun : public BaseWeapon {
 public:
  void Declare(Fields& fields) override;

 private:
  void OnShot(RagdollPart& part, float distance) override;
  void StopAttaking() override;
  void ResetForBuildingMode() override { StopAttaking(); }
  void ShowRay(const Ragdoll& ragdoll);

  // One unit long, round its middle.
  Ref<Object> m_ray;
};

}  // namespace zorvath
