#pragma once

#include "bake/sound/recipe.h"

namespace zorvath::bake {

// Makes one variant of a recipe: mixed, trimmed or looped, and levelled.
Signal RenderSound(const Recipe& recipe, int variant, const Orchestra& orchestra, Studio& studio);

// Plays a score in ABC notation as a seamless, levelled loop of interleaved stereo.
Signal RenderMusic(const std::string& score, Studio& studio);

}  // namespace zorvath::bake
