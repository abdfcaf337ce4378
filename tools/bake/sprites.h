#pragma once

#include "bake/jobs.h"

namespace zorvath::bake {

// Bakes each drawing `a/b.svg` into the folder `sprites/a/b.svg/`: a PNG for each sprite, and `index.txt` with a line
//
//     name  x y width height  left top right bottom
//
// for each: its box round the pivot and its nine-slice borders, in the drawing's pixels (y down). The game packs the
// sprites that it draws into an atlas as it meets them, so a changed drawing costs one job.
std::vector<Job> SpriteJobs(const Folders& folders);

}  // namespace zorvath::bake
