/*
 * Starts programs of this build, measures memory in a forked child and finds the checkout, all
 * without relying on the working folder.
 */
#include "support/process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace zorvath {
namespace {

std::filesystem::path BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace

ProcessResult RunProgram(const std::string& name, const std::string& arguments) {
  FILE* pipe = popen(("'" + (BuildFolder() / name).string() + "' " + arguments).c_str(), "r");
  if (!pipe) return {.status = -1};
  ProcessResult result;
  // Kept as an int, so that a byte of 255 is not taken for the end.
  for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) result.output += static_cast<char>(byte);
  const int status = pclose(pipe);
  // A program ended by a signal gives -1, so a crash cannot pass for success.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

int PeakMegabytesOf(const std::function<void()>& work) {
  const auto peakKilobytes = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  };
  const pid_t child = fork();
  if (child == 0) {
    const long before = peakKilobytes();
    work();
    // The result travels as the exit status, which has eight bits, hence the limit of 255.
    _exit(static_cast<int>(std::clamp((peakKilobytes() - before) / 1024, 0L, 255L)));
  }
  int status = 0;
  // A failed fork or a crashed child also gives 255, so it breaks an upper limit.
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

std::filesystem::path SourceFolder() { return canonical(BuildFolder() / "authored").parent_path(); }

}  // namespace zorvath
