#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace zorvath {

struct ProcessResult {
  int status = 0;
  // Standard output only.
  std::string output;
};

// Runs a program of this build; `arguments` go through the shell.
ProcessResult RunProgram(const std::string& name, const std::string& arguments);

// Runs `work` in a child process and measures how much memory it took at its peak beyond what the process held before,
// in megabytes up to 255. What it changes in memory stays in the child.
int PeakMegabytesOf(const std::function<void()>& work);

// The checkout that this build was made from, for fixtures under tests/.
std::filesystem::path SourceFolder();

}  // namespace zorvath
