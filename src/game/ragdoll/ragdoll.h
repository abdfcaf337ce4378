#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "game/ragdoll/part_type.h"

namespace zorvath {

class SoundSource;
class BaseWeapon;
class RagdollPart;

using RagdollParts = std::vector<Ref<RagdollPart>>;

// Where a hit on the trunk goes: on to the head and the limbs, or nowhere else.
enum class Spread { toLimbs, trunkOnly };

// The dummy: twelve jointed parts, and the one door through which weapons hurt, hold and ask about them.
// It hangs in the door until Drop, is played with until its trunk dies, and is then handed to a finishing scene.
class Ragdoll : public Component {
 public:
  static constexpr int TOTAL_HEALTH_NORMAL_RAGDOLL = 16100;

  struct Health {
    float current = 0, max = 0;
  };

  // -- Set-up and parts (ragdoll.cpp)

  // Once, right after creation: gives the parts the mode's health and hangs the dummy in the door.
  void Init();
  // The number on the chest.
  void SetId(int id);
  void SetNumberColor(Color color);
  void HideNumber();
  // 1 lets the unhurt head pull its idle faces; 0 stops it.
  void PlayHeadEmotion(int on);
  SoundSource& audioSourceMain() const { return *m_audioSource; }

  // One of the twelve, dead or alive, or a live box; otherwise null.
  RagdollPart* GetPartByType(int partType) const;
  // The chest, T_BODY_0.
  RagdollPart& mainBody() const { return *m_partsByType[T_BODY_0]; }
  Vec2 GetPos() const;
  // Head, trunk, legs, arms, then boxes; dead ones too.
  const RagdollParts& allPart() const { return m_arrPartOfRagdoll; }
  // With the boxes; empty once the finishing scene is triggered. A hit can shrink it: to hurt parts, walk a copy.
  const RagdollParts& aliveParts() const { return m_arrNotDeadPartOfRagdoll; }
  // Copies of aliveParts().
  RagdollParts GetPartsOfRagdoll(bool withBoxes) const;
  RagdollParts GetPartsOfRagdollRandomOrder() const;
  // Those that were alive when the finishing scene was triggered.
  const RagdollParts& fatalityParts() const { return m_fireFatalityBurnList; }
  // The nearest live part, or the chest, dead or not, when that is at least as near.
  RagdollPart& GetClosestPart(Vec2 position) const;
  Object& GetOulineObject(int partType) const;
  std::vector<Object*> GetOulineObjects() const;

  void AddExternalPart(RagdollPart& box);
  void RemoveExternalPart(RagdollPart& box);

  // -- Health and damage (ragdoll_damage.cpp). The totals leave the boxes out.

  int GetTotalHealth() const;
  float GetTotalDamage() const;
  // Summed over these parts, for the HUD.
  Health HealthOf(std::initializer_list<int> partTypes) const;
  bool isDead() const;

  // Spreads a hit over the dummy and returns how much its total damage grew. It does not push: the caller does.
  // `weap` goes on to the achievements and, if the hit kills, to the finishing scene.
  float DealDamage(int partType, float damage, int weaponType, Object* weap = nullptr, Spread spread = Spread::toLimbs);
  void AllAlivePartsTakeDamage(float damage, int weaponType, Object* weap = nullptr);
  // What each weapon has asked of DealDamage, by its id.
  const std::map<int, float>& hits() const { return m_hits; }
  // Armed by the hidden tap target: the next hit is a killing blow, and a mode that starts meanwhile starts rich.
  static inline bool m_oneShotArmed = false;
  // Adds to the next floating damage number.
  void IncDamageOnThisUpdate(float damage) { m_damageOnThisUpdate += damage; }

  // -- The round and its end (ragdoll_round.cpp)

  void Drop();
  // Whether nothing more than the trunk is alive.
  bool Only3PartsLeft() const;
  // What a knock against a wall or the block at this speed adds to the wall's own damage. A bare trunk is the walls' to
  // finish once the weapons are spent or have left it alone for a while, and a hard slam then hurts by its speed
  // squared.
  float SlamDamage(float speed) const;
  // From now on DealDamage refuses every hit.
  void TurnOnFatality(int weaponType, Object* weap);
  bool inFatality() const { return m_inFatality; }
  // Kills and unhinges every part, once.
  void BreakApart();
  void BreakApartWithImpulse(Vec2 center, float radius, float impulse);
  bool isBreaked() const { return m_breaked; }

  // For finishing scenes. These act on the live parts,
  void Stop();
  void ResetConstraints();
  void SetGravityScale(float scale);
  // these on fatalityParts(),
  void NewStop();
  void SetGravityScale2(float scale, bool resetSpeeds);
  void StartBurn();
  // these on every part,
  void Unfreez();
  void UnfreezForFireFatality();
  void UnfreezAllPartsPos();
  void AllPartsStartShock(float initTime);
  void RemoveNotBaseJoints();
  // and these on the trunk.
  void ShadeForBuletality();
  void ElementalityAllFX();
  void HideBody();
  static void SetActiveRecursively(Object& object, bool active);

  // -- What holds and moves it (ragdoll_holds.cpp)

  // The weapon that causes one of these states sets and clears it; anybody may read it.
  bool m_isOnRocket = false;
  bool m_isInDethRay = false;
  bool m_isOnStake = false;
  bool m_isOnSpikes = false;
  bool m_isOnMovingHook = false;
  bool m_inBlackhole = false;
  bool m_inTeleport = false;
  bool m_isTeleportation = false;
  bool m_inAcidFatality = false;
  // While the spider's finishing scene sets it, webs do not wear off.
  bool m_websHold = false;
  int m_inWebOnWall = 0;
  int m_inWebOnRoof = 0;
  int m_flyingFishCarrying = 0;
  // The object of the weapon that has the dummy, if any.
  Ref<Object> m_rocket, m_deathRay, m_fish, m_spear, m_onWheel;

  void AddHoldingWeapon(BaseWeapon& weapon);
  void RemoveHoldingWeapon(BaseWeapon& weapon);
  bool IsHangInWeapoin(const BaseWeapon& weapon) const;
  bool IsHangInWeapoinByType(int weaponType) const;
  bool isHanging() const;

  // Hooks, sources of zero gravity, gravity guns and parts in water are counted: the calls come in pairs.
  void SetOnHook(bool hooked);
  bool isOnHook() const { return m_countHook > 0; }
  // In the hand mode: let go by the last hook, and no wall touched since.
  bool inHookFlight() const { return m_inHookFlight; }
  void ZeroG();
  void ReduceZeroG();
  bool GetInZeroG() const { return m_zeroG > 0; }
  void SetInGravityGun();
  void OutGravityGun();
  bool GetInGravityGun() const { return m_inGravityGun; }
  void PartEnterWater();
  void PartExitWater();
  void ResetPartsInWater() { m_partsInWater = 0; }
  int GetInWaterParts() const { return m_partsInWater; }
  bool IsInWater() const { return m_partsInWater > 0; }

  bool IsOnBaloon() const { return GetBaloonsCount() > 0; }
  int GetBaloonsCount() const;
  bool HaveCollisionWithWalls() const;
  bool CollisionWithBlock() const;
  bool GetOnSpear() const;

  // Moves the live parts together, so that the chest lands here.
  void SetPosition(Vec2 position);
  void TeleportToCenter();
  // Keeps a teleport from counting as movement.
  void SilentUpdateDeltaPos();
  void JointLimitsOn(bool on);
  // Props the dummy up with its chest at this place, until it is hit. Only the hand mode's dummy can stand.
  void UpdateStandPos(Vec2 position);
  void StopStand();
  bool inStand() const { return m_inStand; }

  // -- Voodoo (ragdoll_scaling.cpp)

  void ScaleTo(Component& voodoo, float newScale);
  // Only the doll that scaled the dummy last can undo it.
  void ScaleToOriginal(Component& voodoo);
  bool inScale() const { return m_inScale; }
  float currentScale() const { return m_currentScale; }
  float targetScale() const { return m_targetScale; }
  // The helpers keep the joints closed while the parts change size; scaling pauses while they are off.
  void PositionHelperOn(bool on);
  bool positionHelperOn() const { return m_positionHelper; }
  // Brings the helpers back two frames after a teleport.
  void ResetTeleportDelayForScale();

  // For balloons tied to the dummy, which pin their anchors likewise.
  Event<bool> positionHelperSwitched;
  // For the wheel in m_onWheel, whose joints must give (true) while the dummy grows.
  Event<bool> wheelJointsBlink;

  // -- Status effects over the whole dummy (ragdoll_effects.cpp). Clocks are explained at RagdollPart.

  void StartShock(float initTime);
  void StopShock() { m_inShock = false; }
  bool inShock() const { return m_inShock; }
  void AllAlivePartsStartBurn();
  // Any live part; the chest.
  bool IsOnFire() const;
  bool IsBurning() const;
  void FreezAllParts(float initTime, bool withBoxes);
  bool IsFrozen() const;
  void PutOnPoison(Vec2 position, float radius);
  // Shares from 0 to 1.
  float GetPoisonPrc() const;
  float GetMaxHayPrcOnParts() const;
  void CreateIceSpark(Vec2 position) const;
  Object& CreateWebOnWall(Vec2 position, float angle) const;
  void PlayAcidSound() const;

  void Declare(Fields& fields) override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend class RagdollPart;
  struct Hit;

  static constexpr PartType HUNG_IN_DOOR[] = {T_BODY_0, T_HEAD, T_ARM_L_0, T_ARM_R_0};

  // The twelve, without the boxes.
  std::span<const Ref<RagdollPart>> OwnParts() const { return std::span(m_arrPartOfRagdoll).first(BODY_PART_COUNT); }
  RagdollPart& Part(int ownType) const { return *m_partsByType[ownType]; }
  void SetAsDead(RagdollPart& part);

  void SpreadHit(const Hit& hit, int partType, float damage, Spread spread);
  void HitOuterPart(const Hit& hit, RagdollPart& part, float damage);
  void HitTrunk(const Hit& hit, float damage, Spread spread);
  void UpdateDamageNumber();

  void TrackMovement();
  void CheckRoundEnd();

  void UpdateScaling();
  void ScaleAllParts(float scale);

  void PlayFireIdle();
  void StopFireIdle();

  Template m_iceSpark, m_webOnWall;
  Ref<SoundSource> m_audioSource, m_idleAudioSource;

  std::array<Ref<RagdollPart>, BODY_PART_COUNT + 1> m_partsByType;
  RagdollParts m_arrPartOfRagdoll, m_arrNotDeadPartOfRagdoll, m_fireFatalityBurnList;

  // A dummy in the door has no round to end.
  bool m_roundEnded = true;
  bool m_inFatality = false;
  bool m_breaked = false;
  float m_timeSinceLastDamage = 0;
  // Walls and the block are not weapons here.
  float m_timeSinceWeaponHit = 0;
  float m_slamAfter = 3;
  // Per unit of speed squared.
  float m_slamDamage = 0;
  float m_timeSincePosChanged = 0;
  Vec2 m_prevPos{};
  std::map<int, float> m_hits;
  float m_damageOnThisUpdate = 0;
  float m_damageWaitTime = 0;
  float m_noDamageTime = 0;

  std::vector<Ref<BaseWeapon>> m_holdingWeapons;
  int m_countHook = 0;
  int m_zeroG = 0;
  int m_inGravityGuns = 0;
  int m_partsInWater = 0;
  bool m_inGravityGun = false;
  bool m_inHookFlight = false;
  bool m_inStand = false;

  Ref<Component> m_voodoo;
  float m_targetScale = 1;
  float m_currentScale = 1;
  int m_teleportDelayForScale = 0;
  bool m_inScale = false;
  bool m_positionHelper = false;

  bool m_inShock = false;
  float m_timeSinceShockDecal = 1;
  int m_burningParts = 0;
};

}  // namespace zorvath
