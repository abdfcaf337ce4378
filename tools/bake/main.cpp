// Turns the text under content/ into the files that the game loads.

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "bake/jobs.h"
#include "bake/sounds.h"
#include "bake/sprites.h"
#include "bake/texts.h"

namespace zorvath::bake {
namespace {

// A stage looks at the content and says which jobs it takes.
using Stage = std::vector<Job> (*)(const Folders&);

constexpr Stage STAGES[] = {
    SoundJobs,
    SpriteJobs,
    TextJobs,
};

bool Bake(const Folders& folders) {
  std::vector<Job> jobs;
  for (const Stage stage : STAGES) std::ranges::move(stage(folders), std::back_inserter(jobs));
  return RunJobs(jobs, folders.baked);
}

}  // namespace
}  // namespace zorvath::bake

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: zorvath-bake CONTENT_DIR BAKED_DIR\n");
    return 2;
  }
  try {
    return zorvath::bake::Bake({argv[1], argv[2]}) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
