#pragma once

#include <string>

namespace zorvath {

// Whether this is a web page's address, and not something that the system would run or open as a file.
bool IsWebAddress(const std::string& address);
// Shows a web page in the player's browser. A game without a window has no player, and opens nothing.
void OpenInBrowser(const std::string& address);

}  // namespace zorvath
