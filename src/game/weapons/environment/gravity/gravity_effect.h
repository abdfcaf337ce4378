#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace zorvath {

// The streaks and the drone that fill the room while a gravity selector holds gravity.
class GravityEffect : public Component, public Single<GravityEffect> {
 public:
  // Quarter turns clockwise from up.
  void On(int direction);
  void Off();
  bool IsInGravityEffect() const { return m_inGravityEffect; }

  void Declare(Fields& fields) override;

 private:
  Clip m_gravityEnd;
  bool m_inGravityEffect = false;
};

}  // namespace zorvath
