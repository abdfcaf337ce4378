/*
 * Hands out blast objects from one pool for each type, and switches them off after a delay. Start
 * makes the pools and must run before GetExplosion, whose value() throws on an empty optional.
 */
#include "game/core/explosion_pool.h"

namespace zorvath {

REGISTER_COMPONENT(ExplosionPool);

void ExplosionPool::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_mineWallPref, m_mineCenterPref, m_mineWallCount, m_mineCenterlCount);
}

void ExplosionPool::Start() {
  m_mineWall.emplace(object(), std::vector{m_mineWallPref}, m_mineWallCount);
  m_mineCenter.emplace(object(), std::vector{m_mineCenterPref}, m_mineCenterlCount);
}

Object& ExplosionPool::GetExplosion(ExplosionType type) {
  return (type == ExplosionType::MINE_WALL ? m_mineWall : m_mineCenter).value().GetObject();
}

void ExplosionPool::ReturnExplosion(Object& explosion, float seconds) {
  // The blast may be destroyed during the delay, so the callback holds a Ref and checks it first.
  After(seconds, [used = Ref(explosion)] {
    if (!used) return;
    used->SetActive(false);
    used->SetPosition({0, 0});
  });
}

}  // namespace zorvath
