#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorvath {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes a temporary file, flushes it to the disk and renames it, so that the path holds the old bytes or the new
// ones whatever happens. Creates missing folders. A failure keeps the old file, and is logged once for its folder
// until a write there works again.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// A fresh folder that is deleted with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace zorvath
