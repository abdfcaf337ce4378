/*
 * Thrusts a row of spears through the dummy and draws them back, as one coroutine in step with the
 * physics. A part at the sensor makes StartAttack launch Thrust, which pushes the spears out,
 * holds them, frees what they carry and pulls them home. Meanwhile each spear's OnTriggerEnter
 * pins what it meets and calls Hit on the mounting, which handles damage, ammunition and the sound
 * that Update plays.
 */
#include "game/weapons/dungeon/spears/spear.h"

#include "engine/animation/animator.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/at_work.h"
#include "game/weapons/common/blood_stages.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

constexpr float OUT_SPEED = 20, BACK_SPEED = 10;
constexpr float FAN_WIDTH = 1.08f, MAX_SETBACK = 0.5f, MAX_SKEW = 5;
// Whole division: the first hit still shows stage 0, the second and third show stage 1.
constexpr int HITS_PER_STAIN = 2;
constexpr float MAX_SOUND_DELAY = 0.2f, HIT_VOLUME = 0.5f;

}  // namespace

// -- One spear

REGISTER_COMPONENT(SpearSensor);

void SpearSensor::StartAttack(float across) {
  object().SetLocalPosition({Random::Range(-MAX_SETBACK, 0), across});
  // Turned away from the fan's middle, the middle one and those beyond it the other way; a mirrored one is reversed.
  const float skew = Random::Range(0, MAX_SKEW) * (across < 0 ? 1 : -1);
  object().SetLocalAngle(skew + (object().LocalScale().x < 0 ? 180 : 0));
  object().SetActive(true);
}

void SpearSensor::BuildingMode(bool resetBlood) {
  RemoveJoints();
  object().SetActive(false);
  if (!resetBlood) return;
  m_hits = 0;
  ShowBlood(BloodStages::CLEAN);
}

void SpearSensor::OnTriggerEnter(Collider& other) {
  Spear& weapon = object().GetAbove<Spear>();
  RagdollPart* part = LivePartOf(other);
  if (!part || weapon.isRetracting() || !MayImpale(weapon, *part)) return;

  // A part that is already on a spear is not pinned again, yet it still stains this one and counts
  // as a hit.
  if (TryPin(weapon, *part)) Claim(*part);
  ShowBlood(++m_hits / HITS_PER_STAIN);
  weapon.Hit(*part);
  DecalManager::instance().SpawnAllBlood(part, part->GetPosition(), Forward(), Random::Range(0.8f, 1));
}

// -- The mounting

REGISTER_COMPONENT(Spear);

void Spear::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_spearsPref, m_spearsCount, m_maxHitsOnThisAttack, m_spearPosOffset, m_hideDelay,
                 m_spearsContaner, m_sensor);
}

void Spear::OnCreate() {
  for (int i = 0; i < m_spearsCount; ++i)
    m_spears.emplace_back(m_spearsPref.InstantiateInactive(m_spearsContaner.get()).Get<SpearSensor>());
  // A part that was inside before the weapon was ready sends no new entry, so staying has to start
  // an attack too.
  m_sensor->stayed.Subscribe(*this, [this](RagdollPart& part) { StartAttack(part); });
  m_sensor->entered.Subscribe(*this, [this](RagdollPart& part) { StartAttack(part); });
}

void Spear::PlayMode() {
  BaseWeapon::PlayMode();
  ChangeState(S_SHOT);
}

void Spear::ResetForBuildingMode() {
  // Stopped first, or a thrust under way could go on moving the spears after the reset.
  StopSequences();
  m_lastPart = nullptr;
  m_needAttackSound = false;
  ResetSpears(true);
  Get<Animator>().Restart();
}

void Spear::StartAttack(const RagdollPart& part) {
  if (GetState() == S_SHOT && HaveAmmo() && Impaler::MayImpale(*this, part)) Launch(Thrust());
}

Sequence Spear::Thrust() {
  // Leaving S_SHOT makes StartAttack turn down further parts during this thrust.
  ChangeState(S_SHOT_ANIM);
  m_hitsOnThisAttack = 0;
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::SPIKES_HIDE);
  Get<Animator>().Play("thrust");
  // Five spears stand 0.27 apart, from -0.54 to 0.54. The max avoids dividing by zero for a single
  // spear, which stands at -0.54.
  const float spacing = FAN_WIDTH / static_cast<float>(std::max(m_spearsCount - 1, 1));
  for (float across = -FAN_WIDTH / 2; const Ref<SpearSensor>& spear : m_spears)
    spear->StartAttack(std::exchange(across, across + spacing));
  while (PushOut()) co_await NextPhysicsStep();

  // The hold counts physics steps from the one in which the spears stopped, and they go back in the step that
  // completes it.
  if (const int steps = StepsToReach(m_hideDelay) - 1; steps > 0) co_await PhysicsSteps(steps);

  // Set before the spears turn back, so that they pin and hurt nothing on the way.
  m_retracting = true;
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::SPIKES_HIDE);
  for (const Ref<SpearSensor>& spear : m_spears) spear->RemoveJoints();
  while (PullBack()) {
    // Tried at each step until it succeeds; clearing the part then limits it to one tug.
    if (m_lastPart && Impaler::TryThrowOff(*m_lastPart, Normalized(object().Matrix().x))) m_lastPart = nullptr;
    co_await NextPhysicsStep();
  }

  if (IsAtWork(*this)) m_ragdoll->UnfreezAllPartsPos();
  ResetSpears(false);
  Get<Animator>().Play("close");
  AttackEnded();
}

bool Spear::PushOut() {
  bool moving = false;
  for (const Ref<SpearSensor>& spear : m_spears) {
    // Measured from the container's origin, sideways offset included. A spear can start 0.5 back
    // and 0.54 across, about 0.74 away, so m_spearPosOffset must be larger than that for every
    // spear to set out.
    const bool within = Length(spear->object().LocalPosition()) <= m_spearPosOffset;
    spear->SetSpeed(within ? OUT_SPEED : 0);
    moving |= within;
  }
  return moving;
}

bool Spear::PullBack() {
  bool moving = false;
  for (const Ref<SpearSensor>& spear : m_spears) {
    const bool out = spear->object().LocalPosition().x > 0;
    spear->SetSpeed(out ? -BACK_SPEED : 0);
    moving |= out;
  }
  return moving;
}

void Spear::ResetSpears(bool resetBlood) {
  m_retracting = false;
  for (const Ref<SpearSensor>& spear : m_spears) spear->BuildingMode(resetBlood);
  if (m_ragdoll) m_ragdoll->m_spear = nullptr;
}

void Spear::Hit(RagdollPart& part) {
  m_lastPart = part;
  m_needAttackSound = true;
  // A thrust costs one round at its first hit, however many follow, and nothing if it misses.
  if (m_hitsOnThisAttack == 0 && --m_ammo == 0) Achievement226::Progress();
  // With a limit of 2, the third hit of a thrust deals no damage but still counts as the last part
  // and sounds.
  if (m_hitsOnThisAttack++ < m_maxHitsOnThisAttack)
    m_ragdoll->DealDamage(part.GetPartType(), m_damage, SPEAR, &object());
  m_ragdoll->m_spear = object();
}

void Spear::Update() {
  // The delay runs down only while a sound is wanted, and hits that come before it plays share
  // that one sound.
  if (!m_needAttackSound || (m_soundAttackDelay -= Time::Delta()) >= 0) return;
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::SPIKES_ATTACK, HIT_VOLUME);
  m_needAttackSound = false;
  m_soundAttackDelay = MAX_SOUND_DELAY;
}

}  // namespace zorvath
