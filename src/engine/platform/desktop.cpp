#include "engine/platform/desktop.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace zorvath {
namespace {

namespace fs = std::filesystem;

// The user's folders are listed in lines such as XDG_DESKTOP_DIR="$HOME/Bureau".
fs::path ConfiguredDesktop(const fs::path& home) {
  constexpr std::string_view KEY = "XDG_DESKTOP_DIR=", HOME = "$HOME/";
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::ifstream folders((config ? fs::path(config) : home / ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(folders, line);) {
    if (!line.starts_with(KEY)) continue;
    std::string folder;
    std::istringstream(line.substr(KEY.size())) >> std::quoted(folder);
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
  return fs::is_directory(desktop, error) ? desktop : fs::path();
}

}  // namespace zorvath
