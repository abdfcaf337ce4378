#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Saved files that an independent serialiser wrote. README.md beside them lists what each holds.
namespace samples {

inline constexpr std::array ALL{"progress-fresh.gd", "progress-old-version.gd", "progress-trailing-bytes.gd",
                                "three-weapons.room", "unknown-weapons.room"};

// The build names the folder, since a compiler cache may make this file's own path relative.
inline std::filesystem::path Path(const char* name) { return std::filesystem::path(ZORVATH_SAMPLES) / name; }

inline std::string Bytes(const char* name) {
  std::ifstream file(Path(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace samples
