#pragma once

#include "game/weapons/common/launcher.h"

namespace zorvath {

// The poison gun. Its hit sets the acid to work at once; the blob follows at its animation's event `Spit`.
class Poison : public Launcher {
 public:
  void Declare(Fields& fields) override;

 private:
  void OnShot(RagdollPart& part, float distance) override;
  void Spit();
};

}  // namespace zorvath
