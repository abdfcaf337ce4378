/*
 * Finds the desktop folder in the user's own list of folders, and falls back to Desktop in the
 * home folder when the list has no line for it.
 */
#include "engine/platform/desktop.h"

#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "engine/platform/files.h"

namespace zorvath {
namespace {

namespace fs = std::filesystem;

// A list of a dozen folders.
constexpr std::size_t MAX_LIST_BYTES = 1 << 16;

// The user's folders are listed in lines such as XDG_DESKTOP_DIR="$HOME/Bureau".
fs::path ConfiguredDesktop(const fs::path& home) {
  constexpr std::string_view KEY = "XDG_DESKTOP_DIR=", HOME = "$HOME/";
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::istringstream folders(
      ReadFile((config ? fs::path(config) : home / ".config") / "user-dirs.dirs", MAX_LIST_BYTES).value_or(""));
  for (std::string line; std::getline(folders, line);) {
    if (!line.starts_with(KEY)) continue;
    std::string folder;
    std::istringstream(line.substr(KEY.size())) >> std::quoted(folder);
    // No shell expands the list, so it is done here: "$HOME/Bureau" with the home /home/user gives
    // /home/user/Bureau.
    return folder.starts_with(HOME) ? home / folder.substr(HOME.size()) : fs::path(folder);
  }
  return home / "Desktop";
}

}  // namespace

fs::path DesktopFolder() {
  const char* home = std::getenv("HOME");
  if (!home) return {};
  std::error_code error;
  const fs::path desktop = ConfiguredDesktop(home);
  // With an error code is_directory does not throw, and a folder that cannot be examined gives an
  // empty path.
  return fs::is_directory(desktop, error) ? desktop : fs::path();
}

}  // namespace zorvath
