#include "support/process.h"

#include <sys/wait.h>

#include <cstdio>

namespace zorvath {
namespace {

std::filesystem::path BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace

ProcessResult RunProgram(const std::string& name, const std::string& arguments) {
  FILE* pipe = popen(("'" + (BuildFolder() / name).string() + "' " + arguments).c_str(), "r");
  if (!pipe) return {.status = -1};
  ProcessResult result;
  for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) result.output += static_cast<char>(byte);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::filesystem::path SourceFolder() { return canonical(BuildFolder() / "authored").parent_path(); }

}  // namespace zorvath
