/*
 * Translates between directions and gravity vectors, and applies a change of direction to the
 * simulation. ChangeGravity ignores the direction already in force, so repeated restores fire no
 * event and count for no achievement.
 */
#include "game/weapons/environment/gravity/gravity_manager.h"

#include "engine/physics/physics.h"
#include "game/achievements/hooks.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/ragdoll/ragdoll.h"

namespace zorvath {
namespace {

constexpr float STRENGTH = 9.8f;
constexpr int MANY_BALLOONS = 4;

}  // namespace

REGISTER_COMPONENT(GravityManager);

Vec2 GravityManager::GetGravityVector(GravityDirection direction) {
  switch (direction) {
    case GravityDirection::RIGHT: return {STRENGTH, 0};
    case GravityDirection::LEFT: return {-STRENGTH, 0};
    case GravityDirection::UP: return {0, STRENGTH};
    case GravityDirection::ZERO: return {0, 0};
    // DOWN lands here, as would a value outside the enumeration.
    default: return {0, -STRENGTH};
  }
}

GravityDirection GravityManager::GetGravityDirection() {
  const Vec2 gravity = Physics::Gravity();
  // A slanted vector counts as sideways: {9.8, -9.8} gives RIGHT.
  if (gravity.x != 0) return gravity.x > 0 ? GravityDirection::RIGHT : GravityDirection::LEFT;
  if (gravity.y != 0) return gravity.y > 0 ? GravityDirection::UP : GravityDirection::DOWN;
  return GravityDirection::ZERO;
}

void GravityManager::ChangeGravity(GravityDirection direction, bool doAch) {
  if (direction == m_direction) return;
  Physics::SetGravity(GetGravityVector(direction));
  // Listeners find the new gravity already set in the simulation, and m_direction is overwritten
  // afterwards because the event still needs the old value.
  OnGravityChangeEvent.Fire(direction, m_direction);
  m_direction = direction;

  Achievement132::Progress();
  if (!doAch || !GameMode::IsHandMode()) return;
  const Ragdoll* ragdoll = Game::instance().GetRagdoll();
  if (ragdoll && ragdoll->GetBaloonsCount() >= MANY_BALLOONS) Achievement308::Progress();
}

}  // namespace zorvath
