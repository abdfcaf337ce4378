#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class RagdollPart;

// The part of the dummy, or the target box, that a collider belongs to; null for anything else.
RagdollPart* PartOf(const Collider& collider);
// The same, but null for a dead one too.
RagdollPart* LivePartOf(const Collider& collider);

// Passes on what a trigger on a weapon's child notices of the dummy's live parts:
//
//   m_sensor->entered.Subscribe(*this, [this](RagdollPart& part) { Pin(part); });
class PartSensor : public Component {
 public:
  Event<RagdollPart&> entered, stayed;
  // Also for a part that has died since it entered.
  Event<RagdollPart&> left;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace zorvath
