#pragma once

namespace zorvath {

// Completes the achievement for seeing this weapon's finishing scene, if it has one. The id is a folded one.
void ReportFatalityAchievement(int weaponType);

}  // namespace zorvath
