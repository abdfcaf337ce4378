#pragma once

#include <vector>

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class Body;
class PartSensor;
class Particles;

// A blade in a frame. It drops on whatever walks in, cuts all that lies at the bottom, and is cranked up again.
// The rail is the weapon's x axis, and only a drop that cuts costs ammunition.
class Guillotine : public BaseWeapon {
 public:
  enum class Blade { up, dropping, down, rising };

  Blade bladeState() const { return m_bladeState; }

  void Declare(Fields& fields) override;
  void Start() override;
  void PhysicsStep() override;

 private:
  using Parts = std::vector<Ref<RagdollPart>>;

  void ResetForBuildingMode() override;
  void Watch(PartSensor& sensor, Parts& inside);
  void BeginMoveDown();
  void BeginMoveUp();
  void BeginMove(Blade move, float toX, float seconds);
  void StepMove();
  void StopAt(Blade rest, float x);
  void DealDamage();
  void Cut(const Parts& parts);
  void UpdateBloodLvl();
  float BladeX() const;

  // Seconds for the drop. The rise takes m_attackDelay.
  float m_moveTime = 0.1f;
  // Along the rail: the blade's lowest place, and where it stops being solid on its way down and on its way up.
  float m_botX = 0, m_dropSolidUntil = 0, m_riseSolidUntil = 0;
  Ref<Body> m_blade;
  Ref<Object> m_cog, m_wheel;
  Ref<PartSensor> m_onSensor, m_damageSensor;
  Ref<Animator> m_frame;
  Ref<Particles> m_dust;

  Blade m_bladeState = Blade::up;
  float m_topX = 0, m_prevX = 0, m_currTimeDown = 0;
  // Drops that have cut.
  int m_bloodLvl = 0;
  Parts m_partsPotentialTargets, m_partsToDamage;
};

}  // namespace zorvath
