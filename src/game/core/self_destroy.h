#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// A countdown, in scaled seconds, to the end of its object. It runs only once it is on.
class SelfDestroyIn : public Component {
 public:
  float m_time = 1;
  bool m_on = false;

  void Declare(Fields& fields) override;
  void Update() override;
};

// Lets a sound source that has left its weapon ring out.
class SelfDestroyAudioSource : public SelfDestroyIn {
 public:
  void Init(float life);
};

}  // namespace zorvath
