#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace zorvath {

// The firework in the dungeon's block: it rises against gravity, and then hunts the dummy until the play ends.
class BlockRocket : public Component {
 public:
  void Init();
  void Boom();

  void Declare(Fields& fields) override;
  void PhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void FollowPos(Vec2 target);

  Template m_explotionPref;
  float m_impulse = 2, m_damage = 50;
  // Degrees in a physics step, and units a second.
  float m_rotationSpeed = 2, m_speed = 10;

  // The top of its first flight, until it gets there.
  std::optional<Vec2> m_upPos;
};

}  // namespace zorvath
