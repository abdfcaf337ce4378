#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zorvath {

// What a file is written under until it is whole. One that is left over was cut short.
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

// The bytes of a regular file, or nothing. A missing file is quiet; one that is there but is no regular file, is larger
// than `maxBytes` or cannot be read is logged and skipped. Nothing waits: a named pipe in the file's place is skipped.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Writes a temporary file, flushes it to the disk, renames it and flushes the folder, so that the path holds the old
// bytes or the new ones whatever happens, and true means that the new ones are on the disk. Creates missing folders.
// A failure keeps the old file, and is logged once for its folder until a write there works again.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Deletes the temporary files that a write cut short left in the folder.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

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
