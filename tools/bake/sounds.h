#pragma once

#include "bake/jobs.h"

namespace zorvath::bake {

// Bakes the sound `shot` of `a/b.sounds.yaml` into `sounds/a/b.sounds.yaml/shot/0.wav`, `1.wav`... (its variants), and
// the score `a/c.abc` into `sounds/a/c.abc/0.ogg`. `sounds/index.txt` has a line for each:
//
//     name  once|loop|music  variants
//
// where the name is `a/b.sounds.yaml#shot` or `a/c.abc`. docs/sound.md describes the sources.
std::vector<Job> SoundJobs(const Folders& folders);

}  // namespace zorvath::bake
