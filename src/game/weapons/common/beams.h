#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

// What the weapons that shine across the room share.
namespace zorvath {

class Particles;

// Longer than the room is wide.
inline constexpr float BEAM_RANGE = 20;

// Where the object's +x points in the world, mirrored or not.
inline Vec2 HeadingOf(const Object& object) { return Normalized(object.Matrix().x); }
void SetHeading(Object& object, Vec2 worldDirection);

// Where a beam along the object's +x meets a wall or a teleport's mouth. It shines through the lab's block.
std::optional<RayHit> CastToWall(const Object& beam);

// The sparks where a beam burns the room: they spray off a floor or a ceiling, and run down a wall.
class WallSparks : public Component {
 public:
  // Without a hit they stop.
  void ShowAt(const std::optional<RayHit>& hit);
  void Stop();

  void Declare(Fields& fields) override;

 private:
  Ref<Particles> m_onLevel, m_onUpright;
};

}  // namespace zorvath
