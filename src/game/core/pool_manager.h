#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/core/pool.h"

namespace zorvath {

// content/core/pool_manager.yaml gives each its templates, under this name.
enum class PoolId {
  // Stains, which the decal manager takes back itself.
  bloodDecal,
  axeBloodDecal,
  explosionDecal,

  damageText,
  sparkParticles,
  mineWallExplosion,
  mineCenterExplosion,
  granatometBulletExplosion,
  rocketBulletExplosion,
  rocketBulletExplosionFatality,
  rocketBig180,
  rocketBig360,
  bloodParticles,
  fishExplotion,
  teslaHit,
  sheepExplotion,
};

// Keeps the pools of the effects that appear many times a play, and takes their objects back after a time.
class PoolManager : public Component, public Single<PoolManager> {
 public:
  // Throws for a pool that the content does not fill.
  Pool& GetPool(PoolId id);
  // After scaled seconds; at once for none.
  void ReturnToPool(PoolId id, Object& object, float seconds);
  // Takes an object, places it, and returns it after scaled seconds.
  Object& Spawn(PoolId id, Vec2 position, float angle, float seconds);
  // The same for an effect, which returns once the cycle of its own particle system is over.
  Object& SpawnEffect(PoolId id, Vec2 position, float angle);
  // Takes back everything, as the player leaves the room.
  void ResetAllPools();

  void Declare(Fields& fields) override;
  void Start() override;

 private:
  struct Recipe {
    std::vector<Template> templates;
    int count = 10;
    // The scene object that free objects wait under; the manager's own when empty.
    std::string holder;

    void Declare(Fields& fields) { DECLARE_FIELDS(fields, templates, count, holder); }
  };

  std::map<std::string, Recipe> m_recipes;
  std::map<PoolId, Pool> m_pools;
};

}  // namespace zorvath
