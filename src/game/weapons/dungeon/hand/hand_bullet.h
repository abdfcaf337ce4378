#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Hand;
class RagdollPart;

// A ball of a hand's magic that homes in on one part, and bursts on the first part or wall in its way.
// Its object has a Body and a trigger, and its burst destroys itself.
class HandBullet : public Component {
 public:
  void Init(RagdollPart& target, Hand& parentHand);

  void Declare(Fields& fields) override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  float m_speed = 1;
  Template m_hitParticlePref;

  Ref<RagdollPart> m_target;
  Ref<Hand> m_parentHand;
};

}  // namespace zorvath
