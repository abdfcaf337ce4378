#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Animator;
class mFishGenerator;
class Particles;
class Ragdoll;
class RagdollPart;

// A puffer fish. It bites what touches it and jets off with the dummy like a loosed balloon; out of air it lets go,
// flops about, and turns into a bomb.
class mFishCollider : public Component {
 public:
  enum class Stage { loaded, holding, released, armed };

  // Without `explode` it fades away after letting go.
  void Init(mFishGenerator& generator, bool explode);
  void Aim(float degrees);
  void ShowArrow(bool show) { m_arrow->SetActive(show); }
  Stage stage() const { return m_stage; }

  void Declare(Fields& fields) override;
  void Start() override;
  void PhysicsStep() override;
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override;
  void OnContactBegin(const Contact& contact) override;
  void OnDestroy() override { LeaveDummy(); }

 private:
  void Ready();
  void Bite(RagdollPart& part);
  void Bump(RagdollPart& part, Vec2 point);
  void StopFly();
  void LeaveDummy();
  void Arm();
  void Explode(Ragdoll& ragdoll, Vec2 point);
  void Vanish();
  void SetInTeleport(bool inTeleport);
  Sequence FadeAway();

  float m_force = 50, m_circleRadius = 0.4f;
  // Seconds between two bumps that hurt, and from letting go until it is armed.
  float m_maxDamageDelay = 0.1f, m_delayBeforeExplotionBlink = 1;
  float m_explotionDamage = 100, m_explotionImpulse = 2, m_explotionImpulseRadius = 5;
  Ref<Animator> m_anim;
  Ref<Object> m_fishBody, m_arrow, m_trail;
  Ref<Particles> m_jet;

  Ref<mFishGenerator> m_fishGenerator;
  // While it holds the dummy.
  Ref<RagdollPart> m_bitten;
  Stage m_stage = Stage::loaded;
  bool m_explode = true;
  float m_nextBumpAt = 0;
  Task m_outTeleport;
};

}  // namespace zorvath
