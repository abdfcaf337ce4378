/*
 * Locates saved files and moves a damaged one out of the way, logging whether the move worked.
 */
#include "game/core/save/data_folder.h"

#include "engine/engine.h"

namespace zorvath {

namespace fs = std::filesystem;

const fs::path& DataFolder() { return Engine::instance().Options().dataFolder; }

bool FileExists(const fs::path& file) {
  // With an error code `exists` does not throw, and a failed query counts as no file.
  std::error_code error;
  return fs::exists(file, error);
}

void KeepAside(const fs::path& file) {
  fs::path aside;
  int number = 0;
  // If "a.damaged1" is taken, "a" becomes "a.damaged2".
  do {
    aside = Format("{}.damaged{}", file.string(), ++number);
  } while (FileExists(aside));

  std::error_code error;
  fs::rename(file, aside, error);
  if (error) {
    Log::Warning("Cannot move the damaged {} aside: {}", file.string(), error.message());
  } else {
    Log::Warning("Kept the damaged {} as {}", file.string(), aside.filename().string());
  }
}

}  // namespace zorvath
