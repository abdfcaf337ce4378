/*
 * Builds a pool from each recipe in `Start`, then lends objects out and takes them back on a
 * timer. `Spawn` and `SpawnEffect` differ only in where the delay comes from, and both hand the
 * return to `ReturnToPool`. No pool can be had before `Start` has run.
 */
#include "game/core/pool_manager.h"

#include "engine/particles/particles.h"
#include "game/ragdoll/decal_manager.h"

namespace zorvath {

REGISTER_COMPONENT(PoolManager);

void PoolManager::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_recipes); }

void PoolManager::Start() {
  for (const auto& [name, recipe] : m_recipes) {
    const std::optional<PoolId> id = EnumFromName<PoolId>(name);
    if (!id) Fail("there is no pool called '{}'", name);
    m_pools.try_emplace(*id, recipe.holder.empty() ? object() : Object::Named(recipe.holder), recipe.templates,
                        recipe.count);
  }
}

Pool& PoolManager::GetPool(PoolId id) {
  const auto found = m_pools.find(id);
  if (found == m_pools.end()) Fail("the pool '{}' has no recipe", EnumName(id));
  return found->second;
}

void PoolManager::ReturnToPool(PoolId id, Object& object, float seconds) {
  if (seconds <= 0) return GetPool(id).ReturnObject(object);
  // The callback holds a `Ref`, so an object destroyed during the wait is skipped.
  After(seconds, [this, id, used = Ref(object)] {
    if (used) GetPool(id).ReturnObject(*used);
  });
}

Object& PoolManager::Spawn(PoolId id, Vec2 position, float angle, float seconds) {
  Object& object = GetPool(id).GetObject(position, angle);
  ReturnToPool(id, object, seconds);
  return object;
}

Object& PoolManager::SpawnEffect(PoolId id, Vec2 position, float angle) {
  Object& object = GetPool(id).GetObject(position, angle);
  ReturnToPool(id, object, object.Get<Particles>().Duration());
  return object;
}

void PoolManager::ResetAllPools() {
  // Pending returns are stopped first, since a late one could take back an object that has been
  // lent out again.
  StopSequences();
  for (auto& [id, pool] : m_pools) {
    // Relies on the order of `PoolId`: the stains come first, up to `explosionDecal`, and are left
    // to the decal manager. A new effect belongs after them.
    if (id > PoolId::explosionDecal) pool.ResetAllPool();
  }
  DecalManager::instance().DestroyAllBlood();
}

}  // namespace zorvath
