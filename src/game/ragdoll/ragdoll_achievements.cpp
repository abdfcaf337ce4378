/*
 * Turns what happens to the dummy into calls on the achievement hooks. Frames, movement, hits,
 * lost health and wall contacts each have their own entry point, which reads the dummy's state at
 * the moment of the call, so flags such as m_onWheel must be up to date by then. Damage that
 * depends only on the weapon goes through the tables; conditions on the dummy or the part are
 * written out in the functions. The hand mode adds its hooks on top of the general ones, and most
 * of those skip boxes. Progress is kept by the hooks, not here.
 */
#include "game/ragdoll/ragdoll_achievements.h"

#include <span>

#include "game/achievements/hooks.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/save/save_constants.h"
#include "game/grid/weapon_type.h"
#include "game/gui/base_gui.h"
#include "game/gui/gui_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/ragdoll/weapon_traits.h"
#include "game/weapons/environment/gravity/gravity_manager.h"

namespace zorvath::RagdollAchievements {
namespace {

// An achievement that adds up the damage of one weapon.
struct DamageSum {
  WeaponType weapon;
  void (*add)(float damage);
};

// Used in all modes, and for boxes as well. A weapon without a row adds nothing here.
constexpr DamageSum SUMS[] = {
    {MINIGUN, Achievement13::Progress},       {FIREGUN, Achievement38::Progress},
    {DISCO, Achievement79::Progress},         {GUILLOTINE, Achievement140::Progress},
    {M_AXE, Achievement228::Progress},        {GOBLIN_CANNON, Achievement184::Progress},
    {DRAGON_FIRE, Achievement204::AddFire},   {DRAGON_FROST, Achievement204::AddIce},
    {M_TESLA, Achievement204::AddLightning},  {SAW_DUNGEON, Achievement180::Progress},
    {M_SPIDER_WEB, Achievement160::Progress}, {M_HAY, Achievement176::Progress},
    {M_FISH, Achievement166::Progress},       {M_MINIGUN, Achievement172::Progress},
};

// A weapon may have several rows, and each of them gets the full damage: an M_AXE share of 50
// gives 50 to 238 and 50 to 243.
constexpr DamageSum HAND_MODE_SUMS[] = {
    {M_AXE, Achievement238::Progress},
    {M_AXE, Achievement243::Progress},
    {WATER_POOL, Achievement252::Progress},
    {GRANATOMET, Achievement248::Progress},
    {MONSTRO, Achievement268::Progress},
    {MONSTRO, Achievement271::Progress},
    {GOBLIN_CANNON, Achievement276::Progress},
    {DISCO, Achievement319::Progress},
    {LIGHTNING, Achievement293::ProgressLightning},
    {PERIODIC_SHOCK, Achievement293::ProgressLightning},
    {PERIODIC_FIRE, Achievement293::ProgressFire},
    {DRAGON_FIRE, Achievement293::ProgressFire},
    {PERIODIC_ICE, Achievement293::ProgressIce},
    {DRAGON_FROST, Achievement293::ProgressIce},
};

// Read in addition to the tables above while m_onWheel is set. A DRAGON_FIRE share of 10 on one of
// the dummy's own parts then reaches Achievement204::AddFire, Achievement293::ProgressFire and
// Achievement316::ProgressElem with 10 each.
constexpr DamageSum HAND_MODE_WHEEL_SUMS[] = {
    {LIGHTNING, Achievement316::ProgressElem},     {PERIODIC_FIRE, Achievement316::ProgressElem},
    {ACID, Achievement316::ProgressElem},          {PERIODIC_SHOCK, Achievement316::ProgressElem},
    {PERIODIC_ACID, Achievement316::ProgressElem}, {PERIODIC_ICE, Achievement316::ProgressElem},
    {DRAGON_FIRE, Achievement316::ProgressElem},   {DRAGON_FROST, Achievement316::ProgressElem},
    {ROCKET, Achievement316::ProgressExp},         {BARREL, Achievement316::ProgressExp},
    {GRANATOMET, Achievement316::ProgressExp},     {SHOTGUN, Achievement316::ProgressShotgun},
    {M_AXE, Achievement316::ProgressAxe},
};

// Called outright rather than through a table, so that each hook is inlined.
template <class... Sums>
void AddToEach(float damage) {
  (Sums::Progress(damage), ...);
}

// The fold calls the hooks in the order listed, and a share of 100 is passed to each of the seven
// undivided.
constexpr auto AddToTotals = AddToEach<Achievement121, Achievement122, Achievement123, Achievement124, Achievement125,
                                       Achievement126, Achievement127>;

// The platform's achievements for the damage of one play in a sandbox.
struct Milestone {
  float damage;
  SteamAchievement id;
};
// The bounds are inclusive: a total of exactly 20000 opens the first, and 30000 opens both.
constexpr Milestone SANDBOX_MILESTONES[] = {{20000, A_D20000}, {30000, A_D30000}};

// Does not stop at the first match, because the tables repeat weapons.
void AddTo(std::span<const DamageSum> sums, int weaponType, float damage) {
  for (const DamageSum& sum : sums) {
    if (sum.weapon == weaponType) sum.add(damage);
  }
}

bool IsFloatingOnBalloons(const Ragdoll& ragdoll) { return ragdoll.IsOnBaloon() && !ragdoll.HaveCollisionWithWalls(); }

// Accepts a null weapon, and one without a BreakableBlade; both count as not broken.
bool IsBrokenBlade(const Object* weap) {
  const auto* blade = weap ? weap->TryGet<BreakableBlade>() : nullptr;
  return blade && blade->IsBroken();
}

// Also runs for a share of zero damage, so the hooks below that take no damage are called for that
// too.
void OnHitInHandMode(const Ragdoll& ragdoll, float damage, int weaponType, const Object* weap) {
  AddTo(HAND_MODE_SUMS, weaponType, damage);
  if (ragdoll.m_onWheel) AddTo(HAND_MODE_WHEEL_SUMS, weaponType, damage);
  if (ragdoll.IsInWater()) Achievement256::Progress(damage);
  if (ragdoll.m_inBlackhole) Achievement274::Progress(damage);
  if (IsFloatingOnBalloons(ragdoll)) Achievement266::Progress(damage);

  switch (weaponType) {
    case SHOTGUN:
      if (ragdoll.currentScale() < 1) Achievement235::Progress(damage);
      break;
    case LIGHTNING:
      // Called once for each share that arrives while no wall is touched, whatever its damage.
      if (!ragdoll.HaveCollisionWithWalls()) Achievement292::Progress();
      break;
    case PERIODIC_FIRE:
    case DRAGON_FIRE:
      if (ragdoll.GetInZeroG()) Achievement284::Progress(damage);
      break;
    case ROCKET:
      if (ragdoll.m_isOnRocket) Achievement299::Progress(damage);
      Achievement281::ProgressRockets(weap);
      break;
    case BARREL: Achievement281::ProgressBarrels(weap); break;
    case GRANATOMET: Achievement281::ProgressBombs(weap); break;
    default: break;
  }
}

void OnOutOfHealthInHandMode(const RagdollPart& part, int weaponType) {
  const Ragdoll& ragdoll = part.GetRagdoll();
  // Stands before the box test, so a box that runs out of health while the dummy is on a hook
  // completes this one. The moving hook further down counts for the dummy's own parts only.
  if (ragdoll.isOnHook()) Achievement304::Complete();
  if (part.IsBoxPartType()) return;

  if (ragdoll.m_isOnMovingHook) Achievement304::Complete();
  // The final hit must come from something other than DRAGON_FROST; a frozen part that
  // DRAGON_FROST itself finishes does not count.
  if (part.IsFrozen() && weaponType != DRAGON_FROST) Achievement288::Progress();
  if (part.waterFishesCount() > 0) Achievement253::Progress();
  // Looks at the scale of this part, not at the dummy's currentScale().
  if (part.object().LocalScale().x > 1) Achievement312::Progress();
  if (part.m_baloonsCount > 0) Achievement261::Complete();
  if (weaponType == SAWGUN) Achievement232::Complete();
  if (weaponType == SAW) Achievement315::Complete();
  if (weaponType == SHOTGUN && ragdoll.m_onWheel) Achievement236::Complete();
  if (weaponType == ROCKET && ragdoll.m_isOnStake) Achievement303::Progress();
  if (weaponType == STAKE && part.GetPartType() == T_HEAD) Achievement321::Complete();
  if (weaponType == M_AXE) {
    Achievement241::Complete();
    Achievement242::Progress();
  }
}

}  // namespace

// Ragdoll::Update calls this each frame, so adding Time::Delta() makes 137 and 144 measure seconds
// spent small or on a hook.
void OnFrame(const Ragdoll& ragdoll) {
  if (ragdoll.currentScale() < 1) Achievement137::Progress(Time::Delta());
  if (ragdoll.isOnHook()) Achievement144::Progress(Time::Delta());
  if (GameMode::IsHandMode()) {
    // OnMoved adds distance to this one while the dummy is frozen. Resetting it on each frame
    // without frost means the distance has to be covered within one unbroken freeze.
    if (!ragdoll.IsFrozen()) Achievement290::Reset();
    // Passed on each frame, whether set or not, so that the hook also learns when the wheel lets
    // go.
    Achievement316::SetOn(static_cast<bool>(ragdoll.m_onWheel));
  }
  if (!GameMode::GetInSandbox()) return;
  for (auto [damage, id] : SANDBOX_MILESTONES) {
    if (ragdoll.GetTotalDamage() >= damage) GameSave::OpenSteamAchievement(id);
  }
}

// One stretch of movement can count several times: 5 units carried by a flying fish under sideways
// gravity go to 156, 134, 164 and 141 alike.
void OnMoved(const Ragdoll& ragdoll, float distance) {
  Achievement156::Progress(distance);
  if (GravityManager::GetGravityDirection() != GravityDirection::DOWN) Achievement134::Progress(distance);
  if (ragdoll.m_flyingFishCarrying > 0) {
    Achievement164::Progress(distance);
    Achievement141::Progress(distance);
  }
  if (!GameMode::IsHandMode()) return;
  if (IsFloatingOnBalloons(ragdoll)) Achievement262::Progress(distance);
  if (ragdoll.IsFrozen()) Achievement290::Progress(distance);
  // Told of the flight's state before any distance is added, and also when there is no flight, so
  // that it can notice the end of one.
  Achievement305::UpdateFlight(ragdoll.inHookFlight());
  if (ragdoll.inHookFlight()) Achievement305::Progress(distance);
}

void OnDamageDealt(const Ragdoll& ragdoll, int weaponType) {
  if (weaponType == M_ARBALET && ragdoll.m_spear) Achievement158::Progress();
  // Passes the share of health lost so far, not the damage of this hit: 4025 of 16100 gives 0.25.
  // The cast is there because the total health is an int. Boxes are in neither total.
  Achievement102::Progress(ragdoll.GetTotalDamage() / static_cast<float>(ragdoll.GetTotalHealth()));
}

void OnPartHit(const RagdollPart& part, float damage, int weaponType, Object* weap) {
  const Ragdoll& ragdoll = part.GetRagdoll();
  // These only add the damage up, never below nothing, so a share of nothing would change none of them.
  const bool adds = damage != 0;
  if (adds) {
    AddToTotals(damage);
    if (ragdoll.m_inBlackhole) Achievement45::Progress(damage);
    if (ragdoll.IsFrozen()) Achievement114::Progress(damage);
    if (ragdoll.isOnHook()) Achievement54::Progress(damage);
    // The same share has already gone to 54 on the line above; this one narrows it to M_ARBALET.
    if (ragdoll.isOnHook() && weaponType == M_ARBALET) Achievement168::Progress(damage);
    if (ragdoll.m_isOnMovingHook) Achievement151::Progress(damage);
    if (ragdoll.m_inWebOnRoof > 0) Achievement162::Progress(damage);
  }

  // Stands outside both tests for damage, so the interface hears of a share of zero too.
  GUIManager::instance().GetBaseGUI().OnWeaponAttack(weaponType, weap);

  if (adds) {
    AddTo(SUMS, weaponType, damage);
    if (weaponType == M_AXE && IsBrokenBlade(weap)) Achievement220::Progress(damage);
  }
  // Not guarded by the test for damage, since some hooks in there take the weapon or nothing at
  // all instead of an amount.
  if (GameMode::IsHandMode() && !part.IsBoxPartType()) OnHitInHandMode(ragdoll, damage, weaponType, weap);
}

void OnPartAffected(const RagdollPart& part, float damage, int weaponType) {
  const Ragdoll& ragdoll = part.GetRagdoll();
  if (weaponType == LIGHTNING && !part.IsBoxPartType()) {
    Achievement55::Progress();
    if (ragdoll.IsInWater()) Achievement53::Progress(damage);
  }
  if (weaponType == FIREGUN && ragdoll.m_isOnSpikes) Achievement37::Progress(damage);
  if (weaponType == ICEGUN && ragdoll.GetInGravityGun()) Achievement58::Start();
  if (weaponType == HAND && ragdoll.m_onWheel) Achievement188::Progress(damage);
  // Gets the largest share of hay on any part, from 0 to 1, rather than the damage.
  if (weaponType == M_HAY) Achievement177::Progress(ragdoll.GetMaxHayPrcOnParts());
  // Tests the part's own scale, so it is the size of the part that was hit that decides.
  if (weaponType == M_TESLA && part.object().LocalScale().x < 1) Achievement202::Progress(damage);
}

// Boxes are not filtered out here; OnOutOfHealthInHandMode does that for its own hooks. Several
// hooks can fire for one part: a frozen one finished by DRAGON_FIRE advances both 115 and 192.
void OnOutOfHealth(const RagdollPart& part, int weaponType) {
  if (part.IsFrozen()) Achievement115::Progress();
  if (part.IsInPoison()) Achievement95::Progress();
  if (part.m_hooked) Achievement146::Complete();
  if (part.goblinsCount() > 0) Achievement186::Complete();
  if (weaponType == GUILLOTINE && part.GetPartType() == T_HEAD) Achievement142::Progress();
  if (weaponType == DRAGON_FIRE || weaponType == DRAGON_FROST) Achievement192::Progress();
  if (weaponType == HAND) Achievement189::Complete();
  if (weaponType == M_AXE) Achievement219::Progress();
  if (GameMode::IsHandMode()) OnOutOfHealthInHandMode(part, weaponType);
}

// Only these five weapons count; M_AXE is a different type from AXE and does not.
void OnHeadOff(int weaponType) {
  for (int blade : {AXE, SAW, HOOK, STAKE, SPICKE}) {
    if (weaponType == blade) Achievement22::Progress();
  }
}

// Ends the runs that must happen without touching a wall. Boxes end the first six as well, as the
// test for them comes later.
void OnWallTouched(const RagdollPart& part) {
  Achievement14::Stop();
  Achievement17::Reset();
  Achievement25::Stop();
  Achievement42::Reset();
  Achievement81::Stop();
  Achievement133::Reset();
  if (GameMode::IsHandMode() && !part.IsBoxPartType()) {
    // OnHitInHandMode feeds this one only while balloons hold the dummy clear of the walls, so a
    // touch by one of its own parts starts the sum afresh.
    Achievement266::Reset();
    Achievement320::Reset();
  }
}

}  // namespace zorvath::RagdollAchievements
