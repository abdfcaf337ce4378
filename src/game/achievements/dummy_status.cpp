/*
 * Copies the dummy's state out of the game at the moment of the call, so a status kept for later
 * does not follow the dummy.
 */
#include "game/achievements/dummy_status.h"

#include "game/core/game.h"
#include "game/ragdoll/ragdoll.h"

namespace zorvath {

std::optional<DummyStatus> DummyStatus::Current() {
  const Game* game = Game::TryInstance();
  const Ragdoll* dummy = game ? game->GetRagdoll() : nullptr;
  // No game and no dummy look the same to the caller.
  if (!dummy) return std::nullopt;
  return DummyStatus{.position = dummy->GetPos(),
                     .onHook = dummy->isOnHook(),
                     .onStake = dummy->m_isOnStake,
                     .onRocket = dummy->m_isOnRocket,
                     .onBlock = dummy->CollisionWithBlock(),
                     .inBlackhole = dummy->m_inBlackhole};
}

}  // namespace zorvath
