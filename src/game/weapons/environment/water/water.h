#pragma once

#include "game/ragdoll/ragdoll.h"

namespace zorvath {

class Body;
class Particles;
class Swimmer;

// The volume of a pool. During play it keeps track of the dummy's parts and the Swimmers that are in its trigger, and
// slows, lifts and splashes them. It sparks while a swimmer electrifies it.
class Water : public Component {
 public:
  // With the dead ones and the target boxes.
  const RagdollParts& parts() const { return m_parts; }
  bool Contains(Vec2 point) const;
  // Lets go of everything, as if it had left. What is still inside enters again in the next physics step.
  void ReleaseAll();

  void Declare(Fields& fields) override;
  void PhysicsStep() override;
  void OnDeactivate() override { ReleaseAll(); }
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override;

 private:
  using Swimmers = std::vector<Ref<Swimmer>>;

  void UpdateParts(RagdollParts inside);
  void UpdateSwimmers(Swimmers inside);
  void SetPartInWater(RagdollPart& part, bool inWater) const;
  void Lift(Body& body, float factor) const;
  void CreateSplash(const Body& body, bool playSound) const;

  // The upward force on a part of the dummy, and its drag.
  float m_waterPush = 0, m_speedInWater = 1;
  Template m_splash;
  Ref<Particles> m_lighting;

  // What is in the water, and what the trigger has reported since the last step. Comparing the two copes with things
  // that have several colliders, or that vanish without leaving.
  RagdollParts m_parts, m_partsSeen;
  Swimmers m_swimmers, m_swimmersSeen;
};

}  // namespace zorvath
