#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "support/process.h"

// Saved files that an independent serialiser wrote. README.md beside them lists what each holds.
namespace samples {

inline constexpr std::array ALL{"progress-fresh.gd", "progress-old-version.gd", "progress-trailing-bytes.gd",
                                "three-weapons.room", "unknown-weapons.room"};

// Found from the checkout, whatever the working folder and however the compiler wrote this file's name.
inline std::filesystem::path Path(const char* name) { return zorvath::SourceFolder() / "tests/samples" / name; }

inline std::string Bytes(const char* name) {
  std::ifstream file(Path(name), std::ios::binary);
  if (!file) throw std::runtime_error("no sample " + Path(name).string());
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace samples
