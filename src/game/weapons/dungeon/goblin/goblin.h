#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace zorvath {

class Animator;
class Body;
class FireAndFrost;
class RagdollPart;
class SoundSource;

enum class GoblinState { RUN, FALL_DOWN, JUMP, ATTACK, FLY_TO_ATTACK, CHANGE_ANGLE, SWIM_DOWN, SWIM_UP };

// What the goblin cannons fire. It lands on its feet whichever way gravity points, and runs, jumps and swims about
// until it touches the dummy; then it clings on and bites until it vanishes in a puff.
// Its origin is between its knees, and it faces along its x axis, so a negative x scale turns it round.
class Goblin : public Component {
 public:
  // Throws a new goblin out of a barrel that points along its x axis.
  void FireFrom(const Object& barrel, float biteDamage);
  void SetForce(Vec2 force);

  GoblinState state() const { return m_state; }
  bool IsInJump() const { return m_state == GoblinState::JUMP; }
  bool IsInAttack() const { return m_state == GoblinState::ATTACK; }
  RagdollPart* target() const { return m_target.get(); }
  Animator& animator() const { return *m_animator; }

  // For the finishing scene, which also fades in the sprites that are named "fatalitySprite".
  void PlayHAHA();
  void RestartDisappearing() { m_currentTimeToDisappear = 0; }
  bool m_canDisappear = true;

  // An animator parameter and its new value, for an outline to copy.
  Event<std::string_view, bool> OnAnimChangedEvent;

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void OnContactBegin(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  // -- Its life (goblin.cpp)
  void Touch(const Collider& other);
  void SetInWater(bool inWater);
  void SwimUpImpulse();
  void UpdateFrost();
  void UpdateAch();
  void ClingToTarget();
  void ReportHandModeAttack();
  void AttackTarget();
  void UpdateDissappear();
  void SetAnim(std::string_view parameter, bool value);

  // -- Getting about (goblin_states.cpp)
  void ChangeState(GoblinState state);
  void UpdateState();
  void UpdateFlyToAttack();
  void UpdateChangeAngle();
  void UpdateFallDown();
  void UpdateRun();
  void UpdateJump();
  void UpdateSwim();
  // The room's gravity has changed since the state began, even if it has changed back.
  bool IsGravityChanged() const { return m_isGravityChanged; }
  float DistanceToFloor() const;
  bool IsSawUnderGoblin() const;
  // Turns round at the room's edges and at the block. True for the block.
  bool CheckCollisionWithWall();
  void SteerInAir();
  // Towards higher (1) or lower (-1) coordinates along whatever is the floor.
  void RunTowards(float sign);
  // One step of a backward roll onto its feet. True once it is upright.
  bool UpdateAngle();
  float Facing() const { return Sign(object().LocalScale().x); }
  float SpeedOnFloor() const;

  Template m_disappearPref;
  Ref<Animator> m_animator;
  Ref<SoundSource> m_audioSource, m_audioSourceAttack;
  // Seconds of biting, and of running between two jumps.
  float m_timeToDisappear = 1, m_timeToJump = 2;
  // Two forces, and units a second.
  float m_speedOnFloor = 1, m_jumpForce = 100, m_maxSpeed = 1;

  // Gone once it clings.
  Ref<Body> m_rigBody;
  Ref<FireAndFrost> m_fireAndFrost;
  Ref<RagdollPart> m_target;
  float m_biteDamage = 0;

  GoblinState m_state = GoblinState::FLY_TO_ATTACK;
  // These three start afresh with each state.
  float m_timeInState = 0;
  bool m_isGravityChanged = false;
  bool m_canSetOnFloor = false;

  Vec2 m_direction{1, 0};
  float m_currentTimeToJump = 0, m_currentTimeToDisappear = 0;
  bool m_needJump = false, m_hehePlayed = false;
  // For the achievements.
  bool m_landed = false, m_jumpedFromWater = false, m_upsideDown = false;
};

}  // namespace zorvath
