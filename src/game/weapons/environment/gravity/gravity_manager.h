#pragma once

#include "engine/scene/component.h"

namespace zorvath {

enum class GravityDirection { RIGHT, LEFT, UP, DOWN, ZERO };

// Owns which way the room's gravity points.
class GravityManager : public Component, public Single<GravityManager> {
 public:
  static Vec2 GetGravityVector(GravityDirection direction);
  // From the simulation's own gravity, x first.
  static GravityDirection GetGravityDirection();

  // `doAch` is for a gravity selector, whose turns count for the hand mode's achievement.
  void ChangeGravity(GravityDirection direction, bool doAch);

  // The device that last turned gravity away from normal. One whose effect ends restores gravity only while this is
  // still itself, so a later device takes over from an earlier one.
  Ref<Component> m_lastGravityChanger;
  // The new direction, then the old.
  Event<GravityDirection, GravityDirection> OnGravityChangeEvent;

  void OnDestroy() override { ChangeGravity(GravityDirection::DOWN, false); }

 private:
  GravityDirection m_direction = GravityDirection::DOWN;
};

}  // namespace zorvath
