#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Animator;

// Keeps a portal gulping ("in") or spewing ("out") for as long as things pass through its trigger.
class TeleportationAnim : public Component {
 public:
  enum class Flow { in, out };

  // For a teleportation: the flow, and its flash.
  void Flash(Flow flow);
  void Rest();

  void Declare(Fields& fields) override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Prolong(Flow flow, float seconds);

  Ref<Animator> m_animator;
  // Seconds that each passing object adds, and the most that they add up to.
  float m_animTimeOneObj = 0.2f, m_maxAnimTime = 1.5f;

  Flow m_flow = Flow::in;
  float m_currAnimTime = 0;
};

}  // namespace zorvath
