#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/ragdoll/part_type.h"

namespace zorvath {

class Body;
class HingeJoint;
class PartLooks;
class Ragdoll;

// One jointed piece of the dummy, or a target box of the hand mode: its health, wounds, status effects and contacts.
// Weapons hurt it through Ragdoll::DealDamage, which shares a hit out. Its template extends ragdoll/part.
class RagdollPart : public Component {
 public:
  // The kinds of damage that wear box 4 down, each up to its own cap.
  enum class BoxDamage { elemental, explosion, melee, firearms };

  // -- Set-up, health and death (ragdoll_part.cpp)

  void Init(float health, int type);
  int GetPartType() const { return m_type; }
  bool IsBoxPartType() const { return IsBoxType(m_type); }
  Ragdoll& GetRagdoll() const { return *m_ragdoll; }
  // A box has no dummy before its first play, nor from the moment a stop has taken its dummy away until it heals.
  bool HasRagdoll() const { return static_cast<bool>(m_ragdoll); }
  void SetRagdoll(Ragdoll& ragdoll);
  Object& outlineObj() const;

  // One share of a hit, not spread any further.
  void TakeDamage(float damage, int weaponType, Object* weap = nullptr);
  // For good: healing only changes the numbers. A head or a limb comes off.
  void SetDead(int weaponType, bool forceParticles);
  bool isDead() const { return m_isDead; }
  float GetMaxHealth() const { return m_maxHealth; }
  float GetCurrHealth() const { return m_health; }
  float GetDamage() const { return m_maxHealth - m_health; }
  void AddHealth(float health) { m_health += health; }
  void Heal() { m_health = m_maxHealth; }
  // The weapon id of the last hit that counted, or UNKNOWN_WEAPON.
  int lastDamageType() const { return m_lastDamageType; }

  // How battered it looks, 0 to 3. It only rises, unless the current level is ignored.
  int damageLvl() const { return m_damageLvl; }
  int UpdateDamageLevel(bool ignoreCurrentLvl);
  void ResetDamageLevel();
  // The head's first is what knocks its helmet off.
  Event<int> damageLevelChanged;
  // Holes and cuts go up to 2, straws to 3.
  int bulletDamageLvl() const { return m_bullets.level; }
  int bladeDamageLvl() const { return m_blades.level; }
  int hayLvl() const { return m_hay.level; }
  void ResetBulletAndBladeBamageLvl();
  // The share of that kind of damage that box 4 can still take.
  float GetHMBox4DamagePrc(BoxDamage kind) const;
  void ResetDamgeTypes() { m_damagesByType = {}; }

  // -- The body (ragdoll_part_body.cpp)

  Body& rigidbody() const { return *m_rigidbody; }
  // Where weapons aim.
  Vec2 GetPosition() const { return Position(); }
  Vec2 GetRandomPosOnPart() const;
  void SetImpuls(Vec2 impulse);
  void SetGravityScale(float scale);
  void SetDrag(float drag);
  void ResetSpeed();
  // Each replaces the constraints that were there.
  void FreezAll();
  void FreezPos();
  void FreezRotation();
  void FixX();
  void UnfreezPos();
  void UseJointLimits(bool use);
  // Lets the part come off: disables the joint that it hangs by, and its fixed joint.
  void DestroyJoint();
  // Removes the joints that weapons added.
  void RemoveNotBaseJoint();
  // It stays in the simulation.
  void HideSprite();
  void ShowSprite();

  bool collisionWithWalls() const { return m_collisionWithWalls; }
  bool collisionWithBlock() const { return m_collisionWithBlock; }
  // Only ever a forearm or a shin.
  bool onFloor() const { return m_onFloor; }

  // -- Status effects (ragdoll_part_effects.cpp)
  // An effect's clock runs from the value given up to 3 s, or 5 s for frost: 0 gives the full length.

  void StartBurn(float initTime);
  void StartFreez(float initTime);
  void StartAcid(float initTime);
  void StartShock(float initTime);
  void StopBurn();
  void StopFreez();
  void StopAcid();
  void StopShock();
  bool IsInBurn() const { return m_burn.on; }
  bool IsFrozen() const { return m_freez.on; }
  // Whether some part, of any dummy, may be frozen: while none is, a dummy need not ask its parts.
  static bool AnyMayBeFrozen() { return m_frozenCount > 0; }
  bool IsInPoison() const { return m_acid.on; }
  bool inShock() const { return m_shock.on; }
  void SetBurnSpriteAlpha(float alpha);
  void WaterAirFX(bool on);

  bool inFullWeb() const;
  // Makes the web full, and restarts the time that it lasts.
  void ResetTimeInWeb();
  bool TryCreateWebOnWall(const Contact& contact);

  // -- What weapons note on a part

  bool m_inWeb = false;
  bool m_connectedToWallByWeb = false;
  bool m_hooked = false;
  int m_baloonsCount = 0;

  void IncOnSpear() { ++m_onSpear; }
  void DecOnSpear() { --m_onSpear; }
  bool onSpear() const { return m_onSpear > 0; }
  void IncGoblins() { ++m_goblinsCount; }
  void DecGoblins() { --m_goblinsCount; }
  int goblinsCount() const { return m_goblinsCount; }
  void IncWaterFishes() { ++m_waterFishesCount; }
  int waterFishesCount() const { return m_waterFishesCount; }
  // Paces the hand mode's Tesla.
  void Electrify();
  bool CanBeElectrified() const;
  // Paces the wheel's rim.
  void ResetWheelDamageTime();
  bool CanTakeWheelDamage() const { return m_wheelCooldown <= 0; }

  // Takes the balloons that are tied to the part through a teleport: all of them hear the first event, then the second.
  void TeleportBalloon(Vec2 target);
  Event<> balloonsLeaving;
  Event<Vec2> balloonsArriving;

  ~RagdollPart() override;
  void OnCreate() override;
  void OnDestroy() override;
  void PhysicsStep() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;

 private:
  struct EffectRule;
  struct Effect {
    bool on = false;
    // Starts beyond every limit.
    float time = 60;
    float damageTime = 0;
  };
  struct Wound {
    float damage = 0;
    int level = 0;

    // Rises a level for each of these shares of the part's health that the damage has passed.
    void Deepen(float addedDamage, float maxHealth, std::initializer_list<float> thresholds);
  };

  float FillBoxBucket(float damage, int weaponType);
  void RunOutOfHealth(int weaponType, Object* weap);
  void ApplyWeaponEffect(float damage, int weaponType, const Object* weap);

  static const EffectRule BURN, FREEZ, ACID_BATH, SHOCK;

  // Advances the clocks and deals the tick that is due; false once the effect has run out.
  bool Advance(Effect& effect, const EffectRule& rule);
  void StepBurn();
  void StepFreez();
  void StepAcid();
  void StepWeb();

  void HitByBullet(Object& bullet);
  void HitWall(const Contact& contact);
  void PlayHitSound(float speed) const;

  Ref<Ragdoll> m_ragdoll;
  Ref<Body> m_rigidbody;
  Ref<PartLooks> m_looks;
  Ref<Joint> m_baseJoint;
  Ref<HingeJoint> m_joint;
  // The hinge's own lower and upper angle, which frost overrides.
  Vec2 m_jointLimits{};

  int m_type = 0;
  float m_health = 100;
  float m_maxHealth = 100;
  bool m_isDead = false;
  int m_lastDamageType = -1;
  int m_damageLvl = 0;
  Wound m_bullets, m_blades, m_hay;
  std::array<float, 4> m_damagesByType{};

  Effect m_burn, m_freez, m_acid, m_shock;
  // The parts whose frost is on, changed only where it goes on and off.
  static inline int m_frozenCount = 0;
  float m_burnSpriteAlpha = 0;
  float m_freezForce = 0;
  float m_currWebTime = 0;
  float m_currInWebTime = 0;

  bool m_collisionWithWalls = false;
  bool m_collisionWithBlock = false;
  bool m_onFloor = false;
  int m_onSpear = 0;
  int m_goblinsCount = 0;
  int m_waterFishesCount = 0;
  std::optional<std::int64_t> m_electrifiedFrame;
  float m_wheelCooldown = 0;
};

}  // namespace zorvath
