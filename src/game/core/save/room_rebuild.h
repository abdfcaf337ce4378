#pragma once

#include <vector>

#include "game/core/save/room_data.h"

// Between the weapons on the grid and their records in a file.
namespace zorvath {

std::vector<ObjectType> StorePlacedWeapons();

// Sells what is on the grid and buys these, in order. What is unsound, unknown or too dear is left out.
void RebuildRoom(const std::vector<ObjectType>& weapons);

}  // namespace zorvath
