#include "engine/render/gl/fill_threads.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace zorvath::gl {

void LeaveCoresForTheGame() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  if (const int left = std::min(3, cores / 4); left > 0) {
    setenv("LP_NUM_THREADS", std::to_string(cores - left).c_str(), /*overwrite=*/0);
  }
}

}  // namespace zorvath::gl
