#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Animator;
class RagdollPart;
class SoundSource;

// A sheep with a rocket on its back. Once launched it steers after a part of the dummy. Flying or waiting, it blows up
// when any part comes into it, even a dead one.
class Sheep : public Component {
 public:
  // It has stepped out, and may be launched.
  bool isReady() const { return m_isReady; }
  void Attack(RagdollPart& part);
  void HitRagdoll(RagdollPart& part);

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void PhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Ready() { m_isReady = true; }
  void PlayAppearFX();
  void KeepLiveTarget();
  void SpillBlood(RagdollPart& part) const;

  // The radius is also the strength of the push.
  float m_damage = 30, m_impulseRadius = 4;
  float m_speed = 2;
  Ref<Animator> m_animator;
  // The rocket's trail. It stays behind to thin out, and the blast sounds from its source.
  Ref<Object> m_particles;
  Ref<SoundSource> m_audioSource;

  Ref<RagdollPart> m_targetPart;
  float m_currentSpeed = 0;
  // Where it was at the last physics step.
  Vec2 m_prevPos;
  bool m_isReady = false, m_isFlying = false;
};

}  // namespace zorvath
