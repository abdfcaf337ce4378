#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/grid/weapon_type.h"
#include "game/grid/zones.h"

namespace zorvath {

class GridElement;
class Progressor;
class Ragdoll;
class RagdollPart;
class SoundSource;
class WeaponHider;

// Everything that can stand on the grid. It gives each weapon one life cycle, from building to play and back, and one
// attack cycle: aim at the nearest part, hit, reload, and leave through the wall when empty.
// An override calls the base's first. See docs/adding-a-weapon.md.
class BaseWeapon : public Component {
 public:
  enum State : int {
    S_INIT = 1,            // passed through as play starts
    S_AIM,                 // tracks the target for m_attackDelay
    S_SHOT,                // attacks as soon as it is lined up
    S_SHOT_ANIM,           // until AttackEnded, or until the weapon changes state itself
    S_HIDE,                // turns back
    S_HIDEN,               // slides out of the room; only building mode ends it
    S_IDLE_BUILDING_MODE,  // the last three do nothing
    S_FATALITY_WAIT,
    S_NONE,  // for a weapon with a cycle of its own
  };

  // -- The life cycle, which the grid drives

  void PlayModeOnNextFrame() { m_needPlayModeOnNextFrame = true; }
  virtual void PlayMode();
  // Brings back the parent, pose, ammunition and layer that it had when play started. May come without a play.
  virtual void BuildingMode();
  virtual void FatalityWaitMode() { ChangeState(S_FATALITY_WAIT); }
  virtual void DisableCollider();
  // Applies the template's m_upgrades up to that level; 1 is not upgraded. Start calls it, and so does each upgrade.
  virtual void InitLevel(int level);
  // The zones that its upgrades open, at whichever level: weapons stay where they stand when the levels are reset.
  int UpgradeZones() const;

  // -- Building

  // Its id, partner and stored direction are set. This and the next two may come before Start.
  virtual void AddedToGrid() {}
  virtual void ChangeDirection() {}
  virtual void ChangeTurbo() {}
  virtual void RemovedFromGrid() {}
  virtual void SetWeaponInMouse(bool inMouse);
  // The player has put it down.
  virtual void Place() {}
  virtual void Selected() {}
  virtual void Deselected() {}
  virtual bool RunsOnPath() const { return false; }

  // -- Attacking

  void ChangeState(State state);
  // One hit: pushes the part, deals m_damage, enters S_SHOT_ANIM and calls OnShot.
  void Shot(RagdollPart& part, float distance, bool decAmmo) { Shot(part, distance, decAmmo, m_damage); }
  // The same hit with a damage of its own.
  void Shot(RagdollPart& part, float distance, bool decAmmo, float damage);
  // For sensors, outside the aiming cycle.
  void ForceAttack(RagdollPart& part, float distance) { Attack(part, distance); }
  // The event that ends an attack's animation: goes from S_SHOT_ANIM back to S_AIM.
  virtual void AttackEnded();
  // Turns m_weaponObj one step towards the part, and returns the degrees that are left.
  virtual float FollowAsFireWeapon(RagdollPart& part);
  // The hider's doors are open.
  void HideFromScene();

  State GetState() const { return m_state; }
  int GetWeaponType() const;
  Placement GetPlacement() const;
  int GetLevel() const { return m_lvl; }
  Vec2 GetCenterPos() const;
  // How much of the attack delay has passed; 0 unless it is aiming.
  float GetChardgePrc() const;
  int ammo() const { return m_ammo; }
  int maxAmmo() const { return m_maxAmmo; }
  bool HaveAmmo() const { return m_ammo > 0; }
  bool IsAttacking() const { return m_wasAttaking; }
  bool isInMouse() const { return m_isInMouse; }
  bool isDungeon() const { return m_isDungeon; }
  float GetDamage() const { return m_damage; }
  void SetDamage(float damage) { m_damage = std::trunc(damage); }
  float rotationSpeed() const { return m_rotationSpeed; }
  void SetRotationSpeed(float speed) { m_rotationSpeed = speed; }
  void SetRagdoll(Ragdoll& ragdoll);
  // The first on the weapon or under it.
  Ref<SoundSource> audioSource() const { return m_audioSource; }

  // From the next refill on. Less than 1 is ignored.
  void SetMaxAmmoMultipler(float multiplier);
  // While the weapon is dragged its rings join its pictures on the dragged layer, this much further forward, unless it
  // leaves them where they stand.
  bool LiftsRings() const { return m_liftsRings; }
  int liftedRingOrder() const { return m_liftedRingOrder; }
  // These colour every ring and bar under the weapon.
  void SetProgressorColorMoreAmmo();
  void SetProgressorColorGreen();

  // Moves a subtree to a layer, but for its masks and what rays ignore. Its weapons move back in building mode.
  static void SetLayerRecursively(Object& object, Layer layer);

  void Declare(Fields& fields) override;
  void Start() override;
  void PhysicsStep() override;
  void AfterUpdate() override;

 protected:
  virtual void ResetForPlayMode() {}
  virtual void ResetForBuildingMode() {}
  // The weapon is lined up and loaded. The base's is an instant hit.
  virtual void Attack(RagdollPart& part, float distance) { Shot(part, distance, true); }
  virtual void OnShot(RagdollPart& /*part*/, float /*distance*/) {}
  virtual void UpdateShotAnim() { FollowRagdollPart(false); }
  // The target is out of reach, or the weapon is empty. Comes every step.
  virtual void StopAttaking() { m_wasAttaking = false; }
  // It was found empty in S_SHOT.
  virtual void HideWeapon() {}

  // Keeps or picks a target and turns towards it.
  void FollowRagdollPart(bool needAttack);
  // Sprays the part's blood along the aim.
  void SpillBlood(RagdollPart& part, float scale) const;
  // For the guns that the achievement for emptying a gun on the block counts.
  void ReportIfEmptiedOnBlock() const;

  // -- Set by the template

  int m_maxAmmo = 1;
  float m_damage = 0, m_impulse = 0;
  // Seconds of aiming before each attack.
  float m_attackDelay = 1;
  // It turns towards a part within the first, and attacks one within the second.
  float m_followRadius = 0, m_attackRadius = 0;
  // Degrees in a physics step. A weapon with a direction keeps that here, as room files store it.
  float m_rotationSpeed = 0;
  // What turns. Without it the weapon is always lined up, and never leaves the room.
  Ref<Object> m_weaponObj;
  // Off for a weapon that finds its own targets, one that only aims, and one that stays when it is empty.
  bool m_needFollowRagdollParts = true, m_isCanAttack = true, m_additionalCanBeHidenCheck = true;
  bool m_isDungeon = false;
  bool m_liftsRings = true;
  int m_liftedRingOrder = 0;

  // -- Set by Start

  // Null for a weapon that is not on the grid, as in the hand mode.
  Ref<GridElement> m_gridElement;
  // The child "radius_renderer": distances are measured from it.
  Ref<Object> m_center;
  int m_baseAmmo = 0, m_lvl = 1;
  float m_baseDamage = 0, m_baseAttackRadius = 0, m_maxAmmoMultipler = 1;

  // -- Of this play

  Ref<Ragdoll> m_ragdoll;
  // The target, and the unit vector towards it.
  Ref<RagdollPart> m_dummy;
  Vec2 m_lastAim{1, 0};
  int m_ammo = 0;
  // Seconds of aiming so far.
  float m_delay = 0;
  // The world angle of m_weaponObj when play started.
  float m_initRotation = 0;
  bool m_isInFollowRadius = false, m_isInAttackRadius = false, m_wasAttaking = false;

 private:
  // What one level brings: factors on the template's damage and ammunition, and more zones to stand in.
  struct Upgrade {
    std::optional<float> damage, ammo;
    Zones zones;
    void Declare(Fields& fields) { DECLARE_FIELDS(fields, damage, ammo, zones); }
  };
  // How it stood when play started, in its parent's space: the block may be back in its place before or after it.
  struct Home {
    Ref<Object> parent;
    Vec2 position, scale;
    float angle, turningPartAngle;
  };

  void EnterPlay();
  void EnterBuilding();
  void Reset();
  void StepAim();
  void StepReady();
  void StepTurnBack();
  void StepSlide();
  // Returns the target's distance.
  float ChooseTarget();
  void ReportCrossbowHit(const RagdollPart& part) const;

  // For level 2, and then 3.
  std::vector<Upgrade> m_upgrades;
  // The rings and bars that always show the ammunition.
  std::vector<Ref<Progressor>> m_ammoDisplays;

  State m_state = S_IDLE_BUILDING_MODE;
  std::optional<Home> m_home;
  Ref<SoundSource> m_audioSource;
  Ref<WeaponHider> m_hider;
  // How far it has slid into the wall, while it does.
  std::optional<float> m_slid;
  bool m_started = false, m_isInMouse = false, m_needPlayModeOnNextFrame = false, m_needResetLayers = false;
};

}  // namespace zorvath
