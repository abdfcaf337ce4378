#pragma once

#include <exception>
#include <filesystem>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace zorvath {

const std::filesystem::path& DataFolder();

bool FileExists(const std::filesystem::path& file);

// Renames a damaged file to a name that is not taken and that the game never writes, so that it can still be rescued.
void KeepAside(const std::filesystem::path& file);

// A room as full as the grid allows takes some 60 KB, and a progress file that still holds four rooms of an old version
// some 250 KB. A file far larger was not written by the game, and is refused before it is read.
constexpr std::size_t MAX_SAVED_FILE_BYTES = std::size_t{2} << 20;

// Nothing when the file is missing or is not a `Record`. A damaged file is the disk's fault and no error of the game.
template <class Record>
std::optional<Record> ReadRecord(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadFile(file, MAX_SAVED_FILE_BYTES);
  if (!bytes) return std::nullopt;
  try {
    return Record::FromBytes(*bytes);
  } catch (const std::exception& failure) {
    Log::Warning("Cannot read {}: {}", file.string(), failure.what());
    return std::nullopt;
  }
}

}  // namespace zorvath
