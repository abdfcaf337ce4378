#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

class Animator;
class RagdollPart;
class SoundSource;

// Walks from one part of the dummy to the next, wraps each in web and bites it, riding on whatever it touches. It fades
// away some seconds after its first catch. Its home is the parent that it is made under: a web, or a thrower of the
// hand mode. It faces along its y axis.
class Spider : public Component {
 public:
  // The values of its animator's "state".
  enum Pose { IDLE, RUN, ATTACK };

  // Makes the part a candidate, and chooses a target afresh.
  void AddPart(RagdollPart& part);
  void SetDamageMul(float factor) { m_damageMul = factor; }
  void DamageMulHand() { m_damageMul = 0.8f; }
  // Where it goes home to when its parent has no child "baseSpiderPosition".
  void SetFakeBasePosition(Vec2 position) { m_fakeBasePosition = position; }
  // A balloon takes hold or lets go; with `forceFull` all of them do, and it keeps its target.
  void SetOnBaloon(bool held, bool forceFull);
  bool isInBase() const { return m_inBase; }
  bool onRagdoll() const { return m_onRagdoll; }

  Event<Pose> OnAnimChangedEvent;

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void OnDestroy() override;
  void PhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void TrySelectNewPart();
  bool SelectNewPart();
  bool AnyPartsNotInWeb() const;
  void GoToTarget();
  void GoHome();
  // One step, turning before it walks. Returns whether it is there.
  bool WalkTo(Vec2 goal);
  // Returns the degrees that were left before this step.
  float TurnTo(float angle);
  bool MayClimbOn(const RagdollPart& part) const;
  void Land(const RagdollPart& part);
  // One bite; an event of the attack's animation.
  void Attack();
  void Age();
  void SetPose(Pose pose);
  RagdollPart* Mount() const;
  void ReportOffDummy() const;

  // Units and degrees a second.
  float m_moveSpeed = 1, m_rotationSpeed = 100;
  float m_damage = 8, m_damageMul = 1;
  Ref<Animator> m_anim;
  Ref<SoundSource> m_runAudioSource;

  Ref<Object> m_webTransform, m_basePosition;
  Vec2 m_fakeBasePosition{};
  // The candidates, oldest first, and those among them that it is done with.
  std::vector<Ref<RagdollPart>> m_partsInWeb, m_webedParts;
  Ref<RagdollPart> m_targetPart;
  bool m_hunting = false, m_targetReached = false, m_targetWasReached = false;
  bool m_inBase = true, m_inBaseRotation = true, m_onRagdoll = false, m_canChangeParent = true;
  float m_currActiveTime = 0;
  int m_onBaloon = 0;
};

}  // namespace zorvath
