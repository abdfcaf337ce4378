#pragma once

namespace zorvath {

// Sets up a mode from the progress: rebuilds its dollars, buys its room back with them, and prepares the panels.
void LoadMode(int mode);

}  // namespace zorvath
