#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// A ring or a bar on a weapon, showing what it has left.
class Progressor : public Component {
 public:
  static constexpr Color MY_GREEN{0, 1, 0.298f, 1};
  // While an ammunition bonus applies.
  static constexpr Color MY_RED{1, 0.91f, 0.25f, 1};

  // With a maximum of 0 it is empty.
  virtual void SetVals(int curr, int max) = 0;
  virtual void SetBarColorMoreAmmo() = 0;
  virtual void SetGreenBarColor() = 0;
};

}  // namespace zorvath
