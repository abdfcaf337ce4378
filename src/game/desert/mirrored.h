#pragma once

#include "engine/core/random.h"

namespace zorvath {

// Whether a cloud or a bird of the desert is drawn the other way round: a little less than half of them are.
inline bool IsMirrored() { return Random::Int(0, 99) > 50; }

}  // namespace zorvath
