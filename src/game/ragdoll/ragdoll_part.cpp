/*
 * Turns one share of a hit into lost health, a wound or status effect, and a damage level for the
 * looks. TakeDamage leads: it caps the damage at the health left, lets RunOutOfHealth settle a
 * death, then reports the share, applies the weapon's mark and updates the level. Shock, frost and
 * the finishing scene go back up to the Ragdoll, since they concern the whole dummy. Init has to
 * come before the first hit, because levels and wounds are measured against the maximum health,
 * and the part needs a Ragdoll by then.
 */
#include "game/ragdoll/ragdoll_part.h"

#include <algorithm>
#include <array>

#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/base_weapon.h"
#include "game/grid/weapon_type.h"
#include "game/gui/gui_manager.h"
#include "game/ragdoll/part_looks.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_achievements.h"

namespace zorvath {
namespace {

// A part looks one level worse for each of these shares that its health is below.
constexpr float DAMAGE_LEVEL_SHARES[] = {0.99f, 0.66f, 0.33f};
// The most that a T_BOX_4 takes of each kind of damage, not of all kinds together.
constexpr float MAX_DAMAGE_FOR_BOX = 150;

// Picks the bucket of a T_BOX_4 that a weapon fills. A weapon without one, such as FIREGUN, does
// nothing to that box.
std::optional<RagdollPart::BoxDamage> BoxDamageOf(int weaponType) {
  using enum RagdollPart::BoxDamage;
  // clang-format off
  switch (weaponType) {
    case LIGHTNING: case PERIODIC_FIRE: case DISCO: case PERIODIC_ACID: case DRAGON_FIRE: case DRAGON_FROST:
      return elemental;
    case MINE: case ROCKET: case BARREL: case GRANATOMET:
      return explosion;
    case SAW: case HOOK: case STAKE: case SAWGUN: case SPICKE: case WHEEL: case M_AXE: case GOBLIN_CANNON:
    case HOOK_STATIC:
      return melee;
    case MINIGUN: case SHOTGUN:
      return firearms;
    default:
      return std::nullopt;
  }
  // clang-format on
}

enum class Mark { holes, cuts, straws, burn, acid, shock, frost };

// What a weapon leaves on the part that it hits. A status effect's clock starts at `weakTime`, or at `strongTime` when
// the weapon is upgraded or the hit does not come from a placed one.
struct WeaponMark {
  WeaponType weapon;
  Mark mark;
  float weakTime = 0, strongTime = 0;
};

constexpr WeaponMark MARKS[] = {
    {MINIGUN, Mark::holes},
    {SHOTGUN, Mark::holes},
    {M_MINIGUN, Mark::holes},
    {AXE, Mark::cuts},
    {SAW, Mark::cuts},
    {WATER_POOL, Mark::cuts},
    {M_AXE, Mark::cuts},
    {SPEAR, Mark::cuts},
    {GOBLIN_CANNON, Mark::cuts},
    {SAW_DUNGEON, Mark::cuts},
    {M_CENTER_SPEAR, Mark::cuts},
    {M_HAY, Mark::straws},
    {FIREGUN, Mark::burn, 2.7f, 0},
    {DRAGON_FIRE, Mark::burn},
    {DISCO, Mark::burn, 2.7f, 2.7f},
    {LASER, Mark::burn, 2.7f, 2.7f},
    {MINI_LASER, Mark::burn, 2.7f, 2.7f},
    {DEATHRAY, Mark::burn, 2.4f, 2.4f},
    {BLACKHOLE, Mark::burn, 2.4f, 2.4f},
    {ACID, Mark::acid},
    {LIGHTNING, Mark::shock, 2, 0},
    {M_TESLA, Mark::shock},
    {ICEGUN, Mark::frost, 4.9f, 0},
    {DRAGON_FROST, Mark::frost},
};

// Each weapon type's row, if it has one: every share of a hit looks it up.
constexpr auto MARK_ROWS = [] {
  // Indexed by weapon id, so EMPTY_HAND must be at least as high as any id in MARKS. The table is
  // built at compile time, and a row beyond its end stops the build.
  std::array<const WeaponMark*, EMPTY_HAND + 1> rows{};
  for (const WeaponMark& row : MARKS) {
    if (!rows[row.weapon]) rows[row.weapon] = &row;
  }
  return rows;
}();

const WeaponMark* MarkOf(int weaponType) {
  return weaponType >= 0 && weaponType < std::ssize(MARK_ROWS) ? MARK_ROWS[weaponType] : nullptr;
}

}  // namespace

REGISTER_COMPONENT(RagdollPart);

// A part that goes while frozen takes itself out of the count of frozen parts, which would
// otherwise stay too high.
RagdollPart::~RagdollPart() {
  if (m_freez.on) --m_frozenCount;
}

void RagdollPart::OnCreate() {
  m_ragdoll = object().TryGetAbove<Ragdoll>();
  m_rigidbody = Get<Body>();
  m_looks = Get<PartLooks>();
  m_baseJoint = TryGet<Joint>();
  m_joint = TryGet<HingeJoint>();
  if (m_joint) m_jointLimits = {m_joint->GetLimits().lower, m_joint->GetLimits().upper};
}

void RagdollPart::OnDestroy() {
  if (m_ragdoll && IsBoxPartType()) m_ragdoll->RemoveExternalPart(*this);
}

void RagdollPart::Init(float health, int type) {
  m_health = m_maxHealth = health;
  m_type = type;
}

void RagdollPart::SetRagdoll(Ragdoll& ragdoll) { m_ragdoll = ragdoll; }

Object& RagdollPart::outlineObj() const { return Child("outline"); }

void RagdollPart::TakeDamage(float damage, int weaponType, Object* weap) {
  // Only a dead part turns a share away here. A share of 0 on a live one goes on, because
  // HitOuterPart sends such shares for their status effect.
  if (m_isDead) return;
  if (m_type == T_BOX_4) {
    damage = FillBoxBucket(damage, weaponType);
    // A full bucket or a weapon of no kind ends the hit, so the box gets no mark from it either.
    if (damage == 0) return;
  }

  m_lastDamageType = weaponType;
  if (damage < m_health) {
    m_health -= damage;
  } else {
    // Read before RunOutOfHealth overwrites the health. A hit of 50 on 30 health counts as 30 in
    // the streak, the achievements and the floating number.
    damage = m_health;
    RunOutOfHealth(weaponType, weap);
  }

  GUIManager::instance().AddDamageStreak(damage);
  RagdollAchievements::OnPartHit(*this, damage, weaponType, weap);
  // Also runs after a killing share, so the last hit still leaves its mark.
  ApplyWeaponEffect(damage, weaponType, weap);
  RagdollAchievements::OnPartAffected(*this, damage, weaponType);
  if (!IsBoxPartType()) m_ragdoll->IncDamageOnThisUpdate(damage);
  UpdateDamageLevel(false);
}

// The chest holds on with 1 health until the rest of the dummy is gone; its death is the finishing scene.
void RagdollPart::RunOutOfHealth(int weaponType, Object* weap) {
  const bool holdsOn = m_type == T_BODY_0 && !m_ragdoll->Only3PartsLeft();
  m_health = holdsOn ? 1 : 0;
  // Has to come before SetDead, which asks whether a finishing scene is on before it gives the
  // part its gravity back.
  if (m_type == T_BODY_0 && !holdsOn) m_ragdoll->TurnOnFatality(weaponType, weap);
  RagdollAchievements::OnOutOfHealth(*this, weaponType);
  if (!holdsOn) SetDead(weaponType, false);
}

void RagdollPart::SetDead(int weaponType, bool forceParticles) {
  // A repeated call for a dead part bleeds again only when forced.
  if (forceParticles || !m_isDead) m_looks->Bleed();
  m_isDead = true;
  m_ragdoll->SetAsDead(*this);

  if (m_type == T_HEAD) {
    RagdollAchievements::OnHeadOff(weaponType);
    SoundManager::UnderwaterEffect(false);
    WaterAirFX(false);
  }
  // Trunk parts stay joined to one another when dead; the head, limbs and boxes come loose.
  if (!IsTrunkType(m_type)) DestroyJoint();
  // Whatever was carrying the part lets it fall.
  if (!Game::IsFatalityNow() && !m_ragdoll->GetInZeroG()) {
    SetDrag(0);
    SetGravityScale(1);
  }
}

void RagdollPart::ApplyWeaponEffect(float damage, int weaponType, const Object* weap) {
  const WeaponMark* row = MarkOf(weaponType);
  if (!row) return;

  const BaseWeapon* weapon = weap ? weap->TryGet<BaseWeapon>() : nullptr;
  const bool upgraded = weapon && weapon->GetLevel() == 2;
  // Needs a level 2 weapon behind the hit; without a weapon object it does not burn either.
  if (weaponType == BLACKHOLE && !upgraded) return;
  // StartShock would reach the whole dummy, so lightning on a box stops at the box.
  if (weaponType == LIGHTNING && IsBoxPartType()) return;
  // A placed FIREGUN below level 2 starts the burn at 2.7, while one at level 2, or a hit with no
  // weapon object, starts it at 0.
  const float time = upgraded || !weapon ? row->strongTime : row->weakTime;

  switch (row->mark) {
    case Mark::holes: m_bullets.Deepen(damage, m_maxHealth, {0.05f, 0.2f}); break;
    case Mark::cuts: m_blades.Deepen(damage, m_maxHealth, {0.05f, 0.2f}); break;
    case Mark::straws:
      m_hay.Deepen(damage, m_maxHealth, {0.05f, 0.1f, 0.2f});
      m_looks->ShowStraws(m_hay.level);
      break;
    case Mark::burn: StartBurn(time); break;
    case Mark::acid: StartAcid(time); break;
    case Mark::shock: m_ragdoll->StartShock(time); break;
    // Any frozen part freezes the dummy; withBoxes is true only when DRAGON_FROST strikes a box.
    case Mark::frost: m_ragdoll->FreezAllParts(time, weaponType == DRAGON_FROST && IsBoxPartType()); break;
  }
}

// Damage adds up over hits, and the level is the number of thresholds it has passed. With 100
// maximum health and {0.05, 0.2}, hits of 4 and 3 make 7, past 5 but not 20, so level 1.
void RagdollPart::Wound::Deepen(float addedDamage, float maxHealth, std::initializer_list<float> thresholds) {
  damage += addedDamage;
  level = static_cast<int>(std::ranges::count_if(thresholds, [&](float share) { return damage > share * maxHealth; }));
}

void RagdollPart::ResetBulletAndBladeBamageLvl() { m_bullets.level = m_blades.level = 0; }

// At 60 of 100 health, 0.6 is below 0.99 and 0.66, which gives level 2. The stored level only
// rises unless ignoreCurrentLvl is set, so the returned one can be lower than it.
int RagdollPart::UpdateDamageLevel(bool ignoreCurrentLvl) {
  const float left = m_health / m_maxHealth;
  const auto level =
      static_cast<int>(std::ranges::count_if(DAMAGE_LEVEL_SHARES, [=](float share) { return left < share; }));
  if (level > m_damageLvl || ignoreCurrentLvl) {
    m_damageLvl = level;
    damageLevelChanged.Fire(level);
  }
  return level;
}

// Listeners to damageLevelChanged are not told of this reset.
void RagdollPart::ResetDamageLevel() {
  m_damageLvl = 0;
  ResetDamgeTypes();
}

// Returns as much of the damage as its bucket still has room for.
float RagdollPart::FillBoxBucket(float damage, int weaponType) {
  const auto kind = BoxDamageOf(weaponType);
  if (!kind) return 0;
  float& bucket = m_damagesByType[static_cast<std::size_t>(*kind)];
  // With 140 in the bucket, a hit of 25 gives 10 and fills it; the next of that kind gives 0.
  const float taken = std::min(damage, MAX_DAMAGE_FOR_BOX - bucket);
  bucket += taken;
  return taken;
}

// The share of room left and not the damage done: 1 for an untouched bucket, 0.5 at 75, 0 when
// full.
float RagdollPart::GetHMBox4DamagePrc(BoxDamage kind) const {
  return 1 - m_damagesByType[static_cast<std::size_t>(kind)] / MAX_DAMAGE_FOR_BOX;
}

}  // namespace zorvath
