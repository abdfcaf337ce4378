#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// Shows the numbers that rise from the dummy as it is hurt. They come from a pool, and are this object's children.
class DamagesManager : public Component, public Single<DamagesManager> {
 public:
  void AddDamage(Vec2 position, float damage);
  void DestroyAllDamages();
};

}  // namespace zorvath
