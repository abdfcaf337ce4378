#pragma once

namespace zorvath {

// A weapon component with a top gear that an achievement asks about when it hits: the torture wheel.
class TurboWeapon {
 public:
  virtual bool IsInTurbo() const = 0;

 protected:
  ~TurboWeapon() = default;
};

}  // namespace zorvath
