#pragma once

// What the dummy asks of particular weapons. Their components implement these, so that it includes none of them.
namespace zorvath {

class RagdollPart;

// On the object that comes with the dungeon axe's hits.
class BreakableBlade {
 public:
  virtual bool IsBroken() const = 0;

 protected:
  ~BreakableBlade() = default;
};

// On the root of the web patch that sticks a webbed part to the wall it hits.
class WebPatch {
 public:
  virtual void Init(RagdollPart& part) = 0;

 protected:
  ~WebPatch() = default;
};

}  // namespace zorvath
