#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorvath::bake {

namespace fs = std::filesystem;

// Where the bake reads and where it writes.
struct Folders {
  fs::path content;
  fs::path baked;
};

// A fault in a source file, worded as a compiler would so that editors can jump to it.
class SourceError : public std::runtime_error {
 public:
  SourceError(const fs::path& file, int line, std::string_view problem);
};

// One piece of baking. Jobs run side by side, so a job may touch nothing but its own output.
struct Job {
  // The file or folder that `run` makes, relative to the baked folder. It also names the job.
  fs::path output;
  // The job runs again when the bytes of these files change...
  std::vector<fs::path> inputs;
  // ...or this text does. It holds whatever else shapes the output, and a version to raise when the code changes.
  std::string recipe;
  // Receives the output's full path: nothing is there, and its parent folder exists. Throws on failure.
  std::function<void(const fs::path& output)> run;
};

// Runs the jobs that are out of date and removes what jobs of earlier bakes have left. Prints every failure, and
// returns whether there was none. Checkouts that name one folder in $ZORVATH_BAKE_CACHE share their results.
bool RunJobs(const std::vector<Job>& jobs, const fs::path& baked);

// The files under `folder` whose names end in `suffix`, sorted.
std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view suffix);

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);

}  // namespace zorvath::bake
