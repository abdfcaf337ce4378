#pragma once

#include "game/core/game.h"
#include "game/grid/base_weapon.h"

namespace zorvath {

// Whether a trap may act on what its sensors notice: its play has begun, and no stop or finishing scene has ended it.
// Ask again after a hit, which can start that scene.
inline bool IsAtWork(const BaseWeapon& weapon) {
  return Game::state() == GameState::play && weapon.GetState() != BaseWeapon::S_IDLE_BUILDING_MODE;
}

}  // namespace zorvath
