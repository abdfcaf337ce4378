#pragma once

#include <array>

#include "engine/scene/component.h"

namespace zorvath {

// Keeps the unhurt dummy alive: now and then it blinks, glances about, whistles or yawns.
class RagdollHead : public Component {
 public:
  static constexpr int IDLE_COUNT = 6;

  // The idle face, from 1 to IDLE_COUNT.
  int state() const { return m_animState; }
  void SetNextIdleId() { m_animState = Random::Effects().Int(1, IDLE_COUNT); }

  void Declare(Fields& fields) override;
  void Start() override { Launch(Fidget()); }

 private:
  Sequence Fidget();

  // Seconds: the least and most between two faces, and how long each is held.
  float m_minPause = 1, m_maxPause = 2;
  std::array<float, IDLE_COUNT> m_holdTimes{};
  int m_animState = 1;
};

}  // namespace zorvath
