/*
 * Fires single spears from a shield at the parts that its sensor reports. AddPart checks
 * ammunition, reload, spacing and burst time, then lists the target and starts an idle spear,
 * which runs Stab by itself and strikes in OnTriggerEnter on its way out. Its first hit starts the
 * burst clock through DecAmmo. As it turns back it calls RemovePart, which ends the burst when no
 * target is left.
 */
#include "game/weapons/dungeon/spears/spear_center.h"

#include "engine/animation/animator.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

// From the shield's middle: where a spear appears and vanishes, and where it stops.
constexpr float START_OFFSET = 0.67f, MAX_OFFSET = 1.55f;
constexpr float MIN_OUT_SPEED = 15, MAX_OUT_SPEED = 20, BACK_SPEED = 10;
constexpr float HOLD_TIME = 1;
constexpr float BLOOD_THROW = 5;
constexpr float SLIDE_VOLUME = 0.5f, HIT_VOLUME = 0.3f;

}  // namespace

// -- One spear

REGISTER_COMPONENT(SpearSpear);

SpearCenter& SpearSpear::shield() const { return object().GetAbove<SpearCenter>(); }

void SpearSpear::Attack(RagdollPart& part) {
  Achievement157::AddHit();
  const Vec2 origin = object().Parent()->Position();
  const float angle = AngleOf(part.GetPosition() - origin);
  object().SetPose(origin + Direction(angle) * START_OFFSET, angle);
  object().SetActive(true);
  Launch(Stab(part));
}

Sequence SpearSpear::Stab(Ref<RagdollPart> target) {
  m_wasHit = false;
  m_inMove = true;
  SetSpeed(Random::Range(MIN_OUT_SPEED, MAX_OUT_SPEED));
  shield().PlayShowHideSFX();
  while (Offset() <= MAX_OFFSET) co_await NextPhysicsStep();
  // From here on OnTriggerEnter ignores whatever touches the spear, so one that waits or slides
  // back does no damage.
  m_inMove = false;
  SetSpeed(0);

  // A spear that has hit waits until its clock, counted down from the next step, falls below nothing.
  co_await PhysicsSteps(m_wasHit ? StepsToReach(HOLD_TIME) + 1 : 1);

  SetSpeed(-BACK_SPEED);
  RemoveJoints();
  shield().RemovePart(target, m_wasHit);
  shield().PlayShowHideSFX();
  if (target) TryThrowOff(*target, Forward());
  while (Offset() >= START_OFFSET) co_await NextPhysicsStep();
  object().SetActive(false);
}

void SpearSpear::OnTriggerEnter(Collider& other) {
  SpearCenter& weapon = shield();
  RagdollPart* part = LivePartOf(other);
  if (!part || !m_inMove || !MayImpale(weapon, *part)) return;

  ShowBlood(m_bloodLvl++);
  weapon.PlayHitSFX();
  // However many parts one stab strikes, only the first costs a charge.
  if (!std::exchange(m_wasHit, true)) weapon.DecAmmo();
  // Before the hit: one that kills starts a finishing scene, which takes the pins out.
  TryPin(weapon, *part);
  Claim(*part);
  Ragdoll& ragdoll = part->GetRagdoll();
  ragdoll.DealDamage(part->GetPartType(), weapon.GetDamage(), M_CENTER_SPEAR, &weapon.object());
  ragdoll.m_spear = weapon.object();
  DecalManager::instance().SpawnAllBlood(part, part->GetPosition(), Forward() * BLOOD_THROW);
}

// -- The shield

REGISTER_COMPONENT(SpearCenter);

void SpearCenter::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_spearsPref, m_maxSpearsCount, m_maxActiveTime, m_maxSpearDelay, m_spearsHolder, m_sensor);
}

void SpearCenter::OnCreate() {
  m_sensor->entered.Subscribe(*this, [this](RagdollPart& part) {
    if (Impaler::MayImpale(*this, part)) AddPart(part);
  });
}

void SpearCenter::PlayMode() {
  BaseWeapon::PlayMode();
  ChangeState(S_NONE);
  // m_currActiveTime starts at 0, at which AddPart refuses every part, so it must be filled before
  // the first stab.
  EndBurst();
  Arm();
}

void SpearCenter::ResetForBuildingMode() {
  for (const Ref<SpearSpear>& spear : std::exchange(m_createdSpears, {})) {
    spear->RemoveJoints();
    spear->object().SetActive(false);
    spear->object().Destroy();
  }
  // A part left in here would be refused as a duplicate, and AddPart would skip the reload check.
  m_attackedParts.clear();
  Get<Animator>().Restart();
}

void SpearCenter::PhysicsStep() {
  BaseWeapon::PhysicsStep();
  m_delay += Time::STEP;
}

void SpearCenter::Update() {
  m_currSpearDelay = MoveTowards(m_currSpearDelay, 0, Time::Delta());
  // The clock stands still until a first hit, so misses use up none of the burst.
  if (m_inActiveStage) m_currActiveTime = MoveTowards(m_currActiveTime, 0, Time::Delta());
}

void SpearCenter::AddPart(RagdollPart& part) {
  // While a target is still listed, further spears need no reload. With the defaults, 12 spears at
  // 0.05 seconds apart need 11 * 0.05 = 0.55 seconds, which fits into a burst of 1.
  const bool loaded = m_delay > m_attackDelay || !m_attackedParts.empty();
  if (!HaveAmmo() || !loaded || m_currSpearDelay > 0 || m_currActiveTime <= 0) return;
  m_delay = 0;
  if (std::ranges::count(m_attackedParts, Ref(part)) > 0) return;
  SpearSpear* spear = IdleSpear();
  if (!spear) return;

  m_attackedParts.emplace_back(part);
  m_currSpearDelay = m_maxSpearDelay;
  spear->Attack(part);
  Get<Animator>().Play("stab");
}

SpearSpear* SpearCenter::IdleSpear() {
  // A spear that slides home is still switched on, so it is not idle yet, although RemovePart has
  // already dropped its target.
  const auto idle = std::ranges::find_if(m_createdSpears, [](const auto& spear) { return spear->canAttack(); });
  if (idle != m_createdSpears.end()) return idle->get();
  if (std::ssize(m_createdSpears) >= m_maxSpearsCount) return nullptr;
  return m_createdSpears.emplace_back(m_spearsPref.InstantiateInactive(m_spearsHolder.get()).Get<SpearSpear>()).get();
}

void SpearCenter::RemovePart(const Ref<RagdollPart>& part, bool wasHit) {
  m_delay = 0;
  std::erase(m_attackedParts, part);
  if (!m_attackedParts.empty()) return;
  // This reads m_inActiveStage, so it must come before EndBurst clears it.
  if (m_inActiveStage && m_ragdoll) m_ragdoll->m_spear = nullptr;
  EndBurst();
  // The spear that empties the list decides: after its miss the shield is ready at once, after its
  // hit m_delay must climb from 0 past m_attackDelay.
  if (!wasHit) Arm();
}

void SpearCenter::EndBurst() {
  m_inActiveStage = false;
  m_currActiveTime = m_maxActiveTime;
}

void SpearCenter::DecAmmo() {
  // Spears that are already out still hit when the last charge has gone.
  if (HaveAmmo()) --m_ammo;
  m_inActiveStage = true;
}

void SpearCenter::PlayShowHideSFX() const {
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::SPIKES_HIDE, SLIDE_VOLUME);
}

void SpearCenter::PlayHitSFX() const {
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::SPIKES_ATTACK, HIT_VOLUME);
}

}  // namespace zorvath
