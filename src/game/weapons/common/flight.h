#pragma once

namespace zorvath {

class Collider;
class Object;

// The room's boundary or the building block.
bool IsWall(const Collider& collider);

// Takes a projectile out of the simulation for good, so that it stays where it is or rides on a new parent.
void EndFlight(Object& projectile);

}  // namespace zorvath
