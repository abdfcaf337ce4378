#include "engine/render/gl/fill_threads.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace zorvath::gl {
namespace {

// The cores that the process may run on, as the driver counts them, not every core of the machine.
int UsableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return CPU_COUNT(&cores);
  return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace

void LeaveCoresForTheGame() {
  const int cores = UsableCores();
  if (const int left = std::min(3, cores / 4); left > 0) {
    setenv("LP_NUM_THREADS", std::to_string(cores - left).c_str(), /*overwrite=*/0);
  }
}

}  // namespace zorvath::gl
