#pragma once

// The hooks of all achievements, for code that reports to more than one mode.

#include "game/achievements/dungeon_hooks.h"
#include "game/achievements/hand_hooks.h"
#include "game/achievements/lab_hooks.h"
