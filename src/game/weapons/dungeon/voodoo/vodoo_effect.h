#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace zorvath {

// The chant that the room hears while any doll's curse holds. Its SoundSource has the loop.
class VodooEffect : public Component, public Single<VodooEffect> {
 public:
  void On();
  void Off();

  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_vodooEnd); }

 private:
  Clip m_vodooEnd;
  bool m_on = false;
};

}  // namespace zorvath
