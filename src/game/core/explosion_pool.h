#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/core/pool.h"

namespace zorvath {

enum class ExplosionType { MINE_WALL, MINE_CENTER };

// The two mine blasts, for a scene that has no PoolManager.
class ExplosionPool : public Component, public Single<ExplosionPool> {
 public:
  Object& GetExplosion(ExplosionType type);
  // After scaled seconds.
  void ReturnExplosion(Object& explosion, float seconds);

  void Declare(Fields& fields) override;
  void Start() override;

 private:
  Template m_mineWallPref, m_mineCenterPref;
  int m_mineWallCount = 10, m_mineCenterlCount = 10;
  std::optional<Pool> m_mineWall, m_mineCenter;
};

}  // namespace zorvath
