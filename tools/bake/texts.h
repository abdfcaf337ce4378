#pragma once

#include <vector>

#include "bake/jobs.h"

namespace zorvath::bake {

// Gathers text/<language>/*.yaml into the sheet xmlLocalization.xml: a row for each key, a cell for each language.
// English defines the keys, and stands in wherever a translation is missing.
std::vector<Job> TextJobs(const Folders& folders);

}  // namespace zorvath::bake
