#pragma once

#include <string_view>

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class Body;
class FireAndFrost;
class Particles;
class PartSensor;

// A cage that lets out a hopping creature. It bounces to and fro across the room and bites the parts that it touches,
// until its last bite bursts it. Other weapons freeze, burn, kick and teleport it.
class Monstro : public BaseWeapon {
 public:
  // The name and value of each change of the creature's animator, for a copy that mirrors it. A trigger is true.
  Event<std::string_view, bool> OnAnimChangedEvent;

  // The creature, and not its cage.
  Object& creature() const;
  Vec2 GetPosition() const { return creature().Position(); }
  bool isDead() const { return m_isDead; }
  bool IsFrozen() const;
  void Kick(Vec2 impulse);
  // It dances while it stands in a puddle of acid.
  void EnterPoisonFun() { SetAnim("in_poison", true); }
  void ExitPoisonFun() { SetAnim("in_poison", false); }

  // Shows the creature at the weapon's origin, without a cage and touching nothing until PlayMode. This one is gone a
  // second after its death.
  void InitForHandMode(int bites);
  // It may bite at once.
  void ResetAttacOffset() { m_attackeOffset = 0; }

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

 private:
  friend class MonstroSensor;

  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;
  void SubscribeToSurroundings();
  void SetAnim(std::string_view parameter, bool value);
  void SetSolid(bool solid);

  void Land(const Collider& ground);
  void Jump();
  void Face(float side);
  void UpdateRaycast();
  void Bite(RagdollPart& part);
  void Die();
  void Boom();
  void HideCreature();

  Ref<Body> m_bugBody;
  Ref<Animator> m_bugAnim, m_doorAnim;
  Ref<PartSensor> m_jaws;
  Ref<FireAndFrost> m_elements;
  // The splash of its burst, and the upgrade's cloud of poison.
  Ref<Particles> m_particle, m_bugBoom;
  // Its children are the pieces.
  Template m_boomPref;

  Ref<Object> m_boom;
  Vec2 m_startBugPos{};
  // 1 to the right, or -1.
  float m_baseSide = 1, m_side = 1;
  // The impulse of the next jump.
  float m_speed = 8;
  // Seconds to the next bite, and to the next look at the ground.
  float m_attackeOffset = 0, m_raycastOffset = 0;
  bool m_isDead = false, m_inHand = false;
};

// On the creature's body. Other weapons know a Monstro by it.
class MonstroSensor : public Component {
 public:
  Monstro& monstro() const { return object().GetAbove<Monstro>(); }

  void OnContactBegin(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;
  void OnDestroy() override;
};

}  // namespace zorvath
