// How a hit is shared out over the dummy, and the totals that it adds to.

#include <algorithm>

#include "game/core/game_mode.h"
#include "game/grid/weapon_type.h"
#include "game/gui/damages_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_achievements.h"
#include "game/ragdoll/ragdoll_damage_checker.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

// The trunk's share of a hit on the head or a limb, and of a hit on itself.
constexpr float SOME_BODY_DAMAGE_MUL = 0.15f;
constexpr float TRUNK_SHARE = 0.33f;
constexpr float SANDBOX_COLD_WEAPON_MUL = 1.7f;
constexpr float ONE_SHOT_DAMAGE = 99999;

// A floating number gathers hits until they pause for this long, or until it is this old.
constexpr float DAMAGE_NUMBER_PAUSE = 0.3f;
constexpr float DAMAGE_NUMBER_INTERVAL = 0.5f;

constexpr PartType TRUNK[] = {T_BODY_0, T_BODY_1, T_BODY_2};
constexpr PartType JOINED_TO_TRUNK[] = {T_ARM_L_0, T_ARM_R_0, T_LEG_L_0, T_LEG_R_0, T_HEAD};

// A limb's two segments have consecutive types.
constexpr int LowerSegmentOf(int upper) { return upper + 1; }
constexpr int UpperSegmentOf(int lower) { return lower - 1; }

bool CanHurtBox(int boxType, int weaponType) {
  const auto isOneOf = [weaponType](std::initializer_list<int> types) {
    return std::ranges::find(types, weaponType) != types.end();
  };
  if (boxType == T_BOX_2) return isOneOf({WATER_POOL, MONSTRO, GOBLIN_CANNON, M_SPIDER_WEB});
  if (boxType == T_BOX_3) return isOneOf({FIREGUN, PERIODIC_FIRE, DISCO, DRAGON_FIRE});
  return true;
}

}  // namespace

// What every share of one hit has in common.
struct Ragdoll::Hit {
  int weaponType;
  Object* weap;

  void Land(RagdollPart& part, float damage) const { part.TakeDamage(damage, weaponType, weap); }
};

int Ragdoll::GetTotalHealth() const {
  float total = 0;
  for (const auto& part : OwnParts()) total += part->GetMaxHealth();
  return static_cast<int>(total);
}

float Ragdoll::GetTotalDamage() const {
  float total = 0;
  for (const auto& part : OwnParts()) total += part->GetDamage();
  return total;
}

Ragdoll::Health Ragdoll::HealthOf(std::initializer_list<int> partTypes) const {
  Health sum;
  for (int type : partTypes) {
    const RagdollPart* part = GetPartByType(type);
    if (!part) continue;
    sum.current += part->GetCurrHealth();
    sum.max += part->GetMaxHealth();
  }
  return sum;
}

bool Ragdoll::isDead() const { return std::ranges::all_of(OwnParts(), &RagdollPart::isDead); }

float Ragdoll::DealDamage(int partType, float damage, int weaponType, Object* weap, Spread spread) {
  if (m_inFatality) return 0;

  m_hits[weaponType] += damage;
  if (weaponType != WALLS_WEAPONS && weaponType != BLOCK) m_timeSinceWeaponHit = 0;
  RagdollDamageChecker::RecordDamage(weaponType);
  if (std::exchange(m_oneShotArmed, false)) DealDamage(T_BODY_0, ONE_SHOT_DAMAGE, weaponType, weap, spread);
  if (GameMode::GetGameMode() == GameMode::M_SANDBOX && RagdollDamageChecker::IsColdWeaponType(weaponType)) {
    damage *= SANDBOX_COLD_WEAPON_MUL;
  }
  if (m_inStand && weaponType != SPRING && IsOwnPartType(partType)) StopStand();

  const float damageBefore = GetTotalDamage();
  SpreadHit({weaponType, weap}, partType, damage, spread);
  RagdollAchievements::OnDamageDealt(*this, weaponType);
  return GetTotalDamage() - damageBefore;
}

void Ragdoll::AllAlivePartsTakeDamage(float damage, int weaponType, Object* weap) {
  for (const auto& part : GetPartsOfRagdoll(true)) {
    if (!part->isDead()) DealDamage(part->GetPartType(), damage, weaponType, weap);
  }
}

void Ragdoll::SpreadHit(const Hit& hit, int partType, float damage, Spread spread) {
  // An earlier share of the same hit may have been the killing one.
  if (m_inFatality) return;
  m_noDamageTime = m_timeSinceLastDamage = 0;

  RagdollPart* part = GetPartByType(partType);
  if (!part) return;
  if (IsTrunkType(partType)) {
    HitTrunk(hit, damage, spread);
  } else if (!part->IsBoxPartType()) {
    HitOuterPart(hit, *part, damage);
  } else if (CanHurtBox(partType, hit.weaponType)) {
    hit.Land(*part, damage);
  }
}

// Shares of nothing are passed on too: they carry the weapon's status effect along the limb.
void Ragdoll::HitOuterPart(const Hit& hit, RagdollPart& part, float damage) {
  const float trunkShare = damage * SOME_BODY_DAMAGE_MUL;
  const float rest = damage - trunkShare;
  const int type = part.GetPartType();
  SpreadHit(hit, T_BODY_0, trunkShare, Spread::trunkOnly);

  if (type == T_HEAD) {
    hit.Land(part, rest);
  } else if (IsLowerLimbType(type)) {
    hit.Land(part, rest);
    SpreadHit(hit, UpperSegmentOf(type), 0, Spread::toLimbs);
  } else {
    const float half = rest / 2;
    hit.Land(part, half);
    const bool passesOn = half > 0 && !Part(LowerSegmentOf(type)).isDead();
    if (passesOn) SpreadHit(hit, LowerSegmentOf(type), half, Spread::toLimbs);
    hit.Land(part, passesOn ? 0 : half);
  }
}

void Ragdoll::HitTrunk(const Hit& hit, float damage, Spread spread) {
  const auto isAlive = [this](int type) { return !Part(type).isDead(); };
  const auto takers = spread == Spread::trunkOnly ? 0 : std::ranges::count_if(JOINED_TO_TRUNK, isAlive);
  const float share = takers == 0 ? damage : damage * TRUNK_SHARE;

  // While two or more parts shield the trunk, its own share is lost: that is what makes it the last to go.
  if (takers <= 1) {
    for (int type : TRUNK) hit.Land(Part(type), share / std::size(TRUNK));
  }
  if (takers == 0) return;
  for (int type : JOINED_TO_TRUNK) {
    if (isAlive(type)) SpreadHit(hit, type, (damage - share) / static_cast<float>(takers), Spread::toLimbs);
  }
}

void Ragdoll::UpdateDamageNumber() {
  m_damageWaitTime += Time::Delta();
  m_noDamageTime += Time::Delta();
  const bool due = m_damageWaitTime > DAMAGE_NUMBER_INTERVAL || m_noDamageTime > DAMAGE_NUMBER_PAUSE;
  if (!due || m_damageOnThisUpdate <= 0) return;

  DamagesManager::instance().AddDamage(GetPos(), m_damageOnThisUpdate);
  m_damageOnThisUpdate = m_damageWaitTime = m_noDamageTime = 0;
}

}  // namespace zorvath
