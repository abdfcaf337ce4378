#pragma once

// Some weapons may stand in the room only a few times at once. The one in hand counts.
namespace zorvath::WeaponsCounter {

constexpr int NO_LIMIT = -1;

int GetWeaponMaxCount(int type);
// Negative for an id without a limit.
int GetWeaponRemaining(int type);
bool IsWeaponEnded(int type);

}  // namespace zorvath::WeaponsCounter
