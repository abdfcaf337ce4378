#pragma once

#include "engine/core/math.h"

namespace zorvath {

class Object;
class Ragdoll;

namespace Functions {

// The blast of every exploding weapon. Push and damage are divided by the distance, which counts as at least 1.
// It also kicks the Monstros, shakes the camera and pops the balloons in reach. `weapon` may be null.
void ExplotionDamageAndImpulse(Ragdoll& ragdoll, Vec2 center, float radius, float impulse, float damage, int weaponType,
                               Object* weapon);

}  // namespace Functions
}  // namespace zorvath
