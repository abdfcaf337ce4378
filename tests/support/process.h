#pragma once

#include <filesystem>
#include <string>

namespace zorvath {

struct ProcessResult {
  int status = 0;
  // Standard output only.
  std::string output;
};

// Runs a program of this build; `arguments` go through the shell.
ProcessResult RunProgram(const std::string& name, const std::string& arguments);

// The checkout that this build was made from, for fixtures under tests/.
std::filesystem::path SourceFolder();

}  // namespace zorvath
