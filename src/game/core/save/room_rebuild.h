#pragma once

#include <string_view>
#include <vector>

#include "game/core/save/room_data.h"

// Between the weapons on the grid and their records in a file.
namespace zorvath {

std::vector<ObjectType> StorePlacedWeapons();

// Sells what is on the grid and buys these, in order. What is too dear is left out, and so is what a player could not
// have placed, which is logged once as coming from `source`: an unsound or unknown weapon, one beyond its kind's limit
// or far outside the room, one that stands where no drop in its zone would have put it (a mine in mid-air, a wall gun
// in the middle), one whose footprint covers a weapon already rebuilt where a drop would be refused, a second on a side
// of the block, and whatever would cover more than the whole room.
void RebuildRoom(const std::vector<ObjectType>& weapons, std::string_view source);

}  // namespace zorvath
