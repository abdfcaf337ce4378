#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

// An aiming weapon whose every hit also pulls the whole dummy towards it. The shop has none.
class Absorb : public BaseWeapon {
 private:
  void OnShot(RagdollPart& part, float distance) override;
};

}  // namespace zorvath
