/*
 * Keeps one shared record of the weapons that have hit the dummy, and derives from it the category
 * that the play still counts for. Ragdoll::DealDamage feeds RecordDamage, which folds a variant
 * into its recorded id, announces that id and then marks it. The queries read the same record,
 * which grows until ResetRecord empties it.
 */
#include "game/ragdoll/ragdoll_damage_checker.h"

#include <algorithm>
#include <bitset>

#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/grid/weapon_type.h"
#include "game/ragdoll/ragdoll.h"

namespace zorvath::RagdollDamageChecker {
namespace {

struct Category {
  DamageType type;
  // The weapon that deals a developer's test damage.
  WeaponType example;
  std::vector<int> weapons;
};

// DamageTypeOf takes the first row that lists an id, so an id belongs in one row only. Variants
// that CheckEqualsWeapons folds, such as MINI_LASER, need no entry to be recorded.
const Category CATEGORIES[] = {
    {DamageType::COLD, SAW, {AXE, M_AXE, SAW, SAW_DUNGEON, HOOK, HOOK_STATIC, STAKE, SPICKE, SPEAR, WHEEL, GUILLOTINE}},
    {DamageType::EXPLOSIVE, MINE, {MINE, M_MINE, GRANATOMET, ROCKET, BARREL, M_FISH, M_SHEEP}},
    {DamageType::FIREARMS,
     GUN,
     {CROSSBOW, SHOTGUN, MINIGUN, LASER, SAWGUN, GRAVITY, GUN, M_ARBALET, M_MINIGUN, GOBLIN_CANNON, HAND, ACID}},
    {DamageType::ELEMENTAL, DRAGON_FIRE, {FIREGUN, ICEGUN, M_TESLA, DRAGON_FIRE, DRAGON_FROST, LIGHTNING}},
    {DamageType::OTHER,
     SPRING,
     {SPRING, BLOCK, MONSTRO, WATER_POOL, DISCO, DEATHRAY, BLACKHOLE, M_SPRING, M_SPIDER_WEB, M_HAY}},
};

constexpr float TEST_DAMAGE = 80000;

struct Record {
  std::bitset<TOTAL_WEAPONS> worked;
  std::optional<DamageType> collecting;
  bool failed = false;
};

Record record;

// ALL has no row of its own and falls through to the joined list, built once on the first call.
// Both results outlive the call, which WeaponsOf relies on for its span.
const Category& CategoryOf(DamageType type) {
  static const Category everything = [] {
    Category all{DamageType::ALL, MINE, {}};
    for (const Category& category : CATEGORIES) std::ranges::copy(category.weapons, std::back_inserter(all.weapons));
    return all;
  }();
  const auto* found = std::ranges::find(CATEGORIES, type, &Category::type);
  return found == std::end(CATEGORIES) ? everything : *found;
}

std::optional<DamageType> DamageTypeOf(int weaponType) {
  for (const Category& category : CATEGORIES) {
    if (std::ranges::count(category.weapons, weaponType) > 0) return category.type;
  }
  return std::nullopt;
}

}  // namespace

std::span<const int> WeaponsOf(DamageType type) { return CategoryOf(type).weapons; }

int CheckEqualsWeapons(int weaponType) {
  if (weaponType == MINI_LASER) return LASER;
  if (weaponType == M_CENTER_SPEAR) return SPEAR;
  return UpgradeIdOf(weaponType);
}

bool IsColdWeaponType(int weaponType) { return DamageTypeOf(weaponType) == DamageType::COLD; }

Event<int>& WeaponRecorded() {
  static Event<int> event;
  return event;
}

Event<>& RecordReset() {
  static Event<> event;
  return event;
}

void ResetRecord() {
  // Cleared before the event, so that a listener that asks the record finds it empty.
  record = {};
  RecordReset().Fire();
}

// The first listed weapon sets the category, and the first from another spoils it until the reset:
// SAW then MINE leaves COLD as collecting but failed set, so GetDamageType gives ALL.
void RecordDamage(int weaponType) {
  if (GameMode::GetGameMode() != GameMode::M_SANDBOX) return;
  const int weapon = CheckEqualsWeapons(weaponType);
  WeaponRecorded().Fire(weapon);

  const std::optional<DamageType> type = DamageTypeOf(weapon);
  // An id in no category has been announced by now but is not recorded, and it never gets as far
  // as indexing the bitset.
  if (!type || record.worked[weapon]) return;
  record.worked[weapon] = true;
  if (!record.collecting) record.collecting = type;
  if (record.collecting != type) record.failed = true;
}

DamageType GetDamageType() { return record.failed ? DamageType::ALL : record.collecting.value_or(DamageType::ALL); }

bool isFailOnThisPlay() { return record.failed; }

bool IsDamageTypeRecorded(DamageType type) {
  return std::ranges::all_of(WeaponsOf(type), [](int weapon) { return record.worked.test(weapon); });
}

bool IsCurrentDamageTypeRecorded() { return IsDamageTypeRecorded(GetDamageType()); }

void PrintByType(DamageType type) {
  for (int weapon : WeaponsOf(type)) Log::Info("{} {}", weapon, record.worked.test(weapon));
  Log::Info("done: {}", IsDamageTypeRecorded(type));
}

void DealTestDamage(DamageType type) {
  record.collecting = type;
  // Marked before the hits land, since RecordDamage turns back at a weapon already marked.
  // Otherwise, for ALL, the MINE hits would compare EXPLOSIVE with ALL and set failed.
  for (int weapon : WeaponsOf(type)) record.worked[weapon] = true;

  const Game* game = Game::TryInstance();
  Ragdoll* ragdoll = game ? game->GetRagdoll() : nullptr;
  if (!ragdoll) return;
  // The first round takes the limbs, and the second the chest that held on.
  for (int round = 0; round < 2; ++round) ragdoll->AllAlivePartsTakeDamage(TEST_DAMAGE, CategoryOf(type).example);
}

}  // namespace zorvath::RagdollDamageChecker
