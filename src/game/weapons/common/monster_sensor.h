#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class FireAndFrost;

// A trigger over a gun's spray. It passes the spray on to a Monstro that enters it while the gun is attacking.
class MonsterSensor : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  virtual void Spray(FireAndFrost& monster) const = 0;
};

class FireMonsterSensor : public MonsterSensor {
  void Spray(FireAndFrost& monster) const override;
};

class IceMonsterSensor : public MonsterSensor {
  void Spray(FireAndFrost& monster) const override;
};

}  // namespace zorvath
