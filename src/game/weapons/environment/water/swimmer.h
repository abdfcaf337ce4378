#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace zorvath {

// Lets the water notice something that is no part of the dummy, without knowing its class. Put it on the object that
// has the body; any collider on it or under it counts.
//
//   Swimmer: {m_splash: silent, m_splashesOnExit: false, m_drag: 0.5, m_buoyancy: 1.5}
class Swimmer : public Component {
 public:
  enum class Splash { none, silent, loud };

  // It has entered (true) or left the water.
  Event<bool> waterChanged;
  // While this is set and it is in the water, the water sparks.
  bool m_electrifies = false;

  bool inWater() const { return m_inWater; }
  // Also for its owner: after a false, it finds out afresh in the next physics step.
  void SetInWater(bool inWater);

  Splash splash() const { return m_splash; }
  bool splashesOnExit() const { return m_splashesOnExit; }
  float buoyancy() const { return m_buoyancy; }

  void Declare(Fields& fields) override;

 private:
  Splash m_splash = Splash::silent;
  bool m_splashesOnExit = false;
  // Its drag in the water, with none outside. Without one, the water leaves its drag alone.
  std::optional<float> m_drag;
  // Its lift, as a multiple of what a part of the dummy gets.
  float m_buoyancy = 0;
  bool m_inWater = false;
};

}  // namespace zorvath
