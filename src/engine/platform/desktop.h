#pragma once

#include <filesystem>

namespace zorvath {

// The folder behind the user's desktop, whatever their language calls it. Empty where there is none.
std::filesystem::path DesktopFolder();

}  // namespace zorvath
