#pragma once

#include "engine/scene/component.h"
#include "game/weapons/environment/teleport/teleportable.h"

namespace zorvath {

class Animator;
class BarrelHolder;
class Particles;
class PartSensor;
class RagdollPart;

// The powder barrel with a rocket engine. It grabs the part that touches it, flies off with the dummy along its nose,
// and explodes at a wall or when its fuse runs out; then its holder shows the next one.
//
// In the hand mode it is lit by StartEngine, follows the finger, and takes its holder with it when it explodes.
class Barrel : public Component, public TeleportedRocket {
 public:
  // Across the game.
  static int BarrelsInFlight() { return m_barrelsInFlight; }

  // It has left the count above by then.
  Event<> exploded;

  // Its start animation then calls Go.
  void StartEngine();
  // Launches it along its nose, while the game is in play.
  void Go(bool enableFire);
  // Draws it over the weapons that it flies past.
  void PutOnFront() { SetOnFront(true); }
  void BuildMode();

  bool isHandBarrel() const { return m_handBarrel; }
  RagdollPart* PartOnRocket() const override { return m_partOnRocket.get(); }
  void LeaveTeleport(Vec2 direction) override;

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void PhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDestroy() override;

 private:
  enum class Blast { inMidAir, onWall };

  void EndActivate() { Go(true); }
  void Grab(RagdollPart& part);
  void Release();
  void SteerToPointer();
  Vec2 FirstDrift() const;
  void Weave();
  void CheckCollisionWithWall();
  // `facing` is the angle at which it met the wall.
  void Boom(Blast blast, Vec2 position, float facing);
  void ResetRocet();
  void SetInFlight(bool inFlight);
  void SetOnFront(bool onFront);

  static inline int m_barrelsInFlight = 0;

  // Units a second, along its nose and from side to side.
  float m_speed = 8, m_speedY = 0.5f;
  // Seconds from the grab, or from the lighting of a hand barrel.
  float m_timeToBoom = 10;
  // How far a hand barrel turns in a sixtieth of a second.
  float m_angleSpeed = 8;
  Ref<BarrelHolder> m_holder;
  Ref<Animator> m_rocketAnim, m_baseAnim;
  Ref<Particles> m_tail;
  // Beside the rocket rather than under it, or the rocket would grab what only its flame touches.
  Ref<PartSensor> m_fireSensor;

  Ref<RagdollPart> m_partOnRocket;
  Vec2 m_basePos{};
  float m_currentTimeToBoom = 0;
  bool m_handBarrel = false, m_lit = false, m_inFlight = false, m_onFront = false;
};

}  // namespace zorvath
