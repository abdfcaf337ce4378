#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace zorvath {

class Animator;
class RagdollPart;
class WaterPool;

// A piranha. It swims about its pool, chases the parts of the dummy that are in it, latches on to one and bites until
// it has no bites left. Out of the water it falls, and flops about on the floor. Its FireAndFrost takes the dragons.
class Fish : public Component {
 public:
  // -- A pool's own fish

  // `index` keeps the pictures of overlapping fish apart.
  void Join(WaterPool& pool, int index);
  void PlayMode();
  // Brings it back from wherever it is, to wait somewhere in this part of the pool.
  void BuildingMode(const Rect& localArea);

  // -- A fish that the player lets go

  // It lives from now on, and each bite deals `damage`.
  void InitForHandMode(WaterPool& pool, float damage);
  // The calls come in pairs, one for each balloon.
  void SetOnBaloon(bool tied, Object* ropeEnd);
  // While set, it does not turn to face its motion.
  bool m_isInBlackHole = false;
  // It has latched on (true), or has been taken off.
  Event<bool> latchChanged;

  int ammo() const { return m_ammo; }
  int GetMaxAmmo() const { return m_ammoMax; }
  bool inWater() const;
  bool IsLatched() const { return static_cast<bool>(m_bitten); }
  bool IsSpent() const { return m_ammo <= 0; }

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void PhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;

 private:
  void OnWaterChanged(bool inWater);
  void NextTarget();
  void Chase();
  void Steer();
  void FollowBalloon();
  void Flop();
  void TrackDistances();
  void Latch(RagdollPart& part);
  void BiteStep();
  void Die();
  void RaiseSprites(int by);
  void Bite(RagdollPart& part);
  void FaceAlong(float degrees);

  int m_ammoMax = 1;
  // While it chases; it idles at half of it.
  float m_speed = 2;
  // Degrees in a physics step.
  float m_angleSpeed = 4;
  // What is flipped to keep its back up.
  Ref<Object> m_holder;
  Ref<Animator> m_fishAnimator;

  Ref<WaterPool> m_waterPool;
  // Of a fish that the player has let go; a pool deals the bites of its own.
  std::optional<float> m_handDamage;
  int m_ammo = 0;
  Vec2 m_targetPoint{};
  Ref<RagdollPart> m_chased, m_bitten;
  float m_timeSinceChoice = 0;
  // Seconds latched since the last bite.
  float m_sinceBite = 0;
  bool m_dead = false;

  int m_onFloor = 0;
  float m_timeToFlop = 0;
  int m_onBaloon = 0;
  float m_onBaloonDelay = 0;
  Ref<Object> m_baloonRopePos;

  Vec2 m_lastPosition{};
  float m_notInWaterDistance = 0, m_onSawDistance = 0;
  bool m_onSaw = false;
};

}  // namespace zorvath
