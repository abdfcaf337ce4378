#pragma once

#include "game/grid/weapon_type.h"

namespace zorvath {

enum class DragonType { FIRE, FROST };

// The id that a dragon's hits are booked under.
constexpr WeaponType WeaponTypeOf(DragonType type) { return type == DragonType::FIRE ? DRAGON_FIRE : DRAGON_FROST; }

}  // namespace zorvath
