#pragma once

#include "engine/scene/component.h"
#include "game/core/pool_manager.h"

namespace zorvath {

// A pooled mark on the room's wall, which can fade out and return itself.
class BloodDecal : public Component {
 public:
  void SetAlpha(float alpha);
  void BeginFade() { Launch(Fade()); }
  void ReturnToPoolNow();

  void Declare(Fields& fields) override;

 private:
  Sequence Fade();

  PoolId m_pool = PoolId::bloodDecal;
};

}  // namespace zorvath
