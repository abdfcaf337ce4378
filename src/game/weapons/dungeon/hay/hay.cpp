/*
 * Keeps a list of the parts inside a sensor and hurts them together when the attack delay has run
 * out, each by its speed. The sensor's events fill and thin the list; PhysicsStep counts the delay
 * down and calls DealDamage, which stains the hay and starts the next delay. Play mode switches
 * the sensor on; building mode switches it off and clears the list, the blood and the animations.
 */
#include "game/weapons/dungeon/hay/hay.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/blood_stages.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

// A part that is this fast takes all of m_damage.
constexpr float FULL_DAMAGE_SPEED = 10;
constexpr float MIN_DAMAGE = 0.1f;
constexpr float STAIN_STEP = 0.4f, MAX_BLOOD_LVL = 3, BLOOD_SCALE = 2;
constexpr float HIT_VOLUME = 0.9f, FLAME_VOLUME = 0.7f;

}  // namespace

// Also counts the sheep that fly through the hay.
class HaySensor : public PartSensor {
 public:
  void OnTriggerEnter(Collider& other) override {
    PartSensor::OnTriggerEnter(other);
    if (other.object().HasTag("sheep")) Achievement200::Progress();
  }
};

REGISTER_COMPONENT(HaySensor);
REGISTER_COMPONENT(Hay);

void Hay::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_sensor, m_anim, m_headAnim, m_particles, m_flames, m_flameSFX);
  DECLARE_FIELDS(fields, m_bloodsBase, m_bloodsSpikes, m_dungeonHayBase);
  DECLARE_ACTIONS(fields, &Hay::CanPlayHit, &Hay::EnableFatalityParticles);
}

void Hay::OnCreate() {
  m_sensor->entered.Subscribe(*this, [this](RagdollPart& part) { AddPart(part); });
  m_sensor->left.Subscribe(*this, [this](RagdollPart& part) { std::erase(m_parts, &part); });
}

void Hay::ResetForPlayMode() {
  m_atkDelay = m_attackDelay;
  m_sensor->object().SetActive(true);
  const auto& base = m_dungeonHayBase.Current();
  for (std::size_t i = 0; i < m_bloodsBase.size() && i < base.size(); ++i) m_bloodsBase[i]->SetImage(base[i]);
  for (Ref<Sprite>& spike : m_bloodsSpikes) spike->SetImage(base.back());
}

void Hay::ResetForBuildingMode() {
  m_sensor->object().SetActive(false);
  m_parts.clear();
  m_bloodLvl = 0;
  BloodStages::ClearAll(object());
  m_canPlayHitAnim = true;
  m_anim->Restart();
  m_headAnim->Restart();
  m_flames->SetActive(false);
  // Without a source the reset ends here, so a step that needs no sound belongs above this line.
  if (!audioSource()) return;
  audioSource()->Stop();
  audioSource()->SetVolume(1);
}

void Hay::AddPart(RagdollPart& part) {
  // Listed once however often it enters, so one attack does not hurt it twice.
  if (std::find(m_parts.begin(), m_parts.end(), &part) == m_parts.end()) m_parts.emplace_back(part);
  // The order matters: a sunken hay leaves the flag alone. Otherwise the first part takes it, and
  // later ones make no new burst until CanPlayHit or building mode sets it again.
  if (m_anim->GetBool("hiden") || !std::exchange(m_canPlayHitAnim, false)) return;
  m_anim->SetTrigger("hit");
  SoundManager::PlayHaySound(audioSource(), HIT_VOLUME);
  m_particles->Play();
}

void Hay::PhysicsStep() {
  BaseWeapon::PhysicsStep();
  m_atkDelay -= Time::STEP;
  // Its finishing scene keeps it waiting with the dead dummy inside.
  if (m_atkDelay < 0 && !m_parts.empty() && GetState() != S_FATALITY_WAIT) DealDamage();
}

void Hay::DealDamage() {
  const float fullDamage = m_damage;
  // m_damage carries the scaled value during each Attack, so it must be restored after the loop,
  // or the next attack would start from the reduced one. Looping over a copy lets m_parts change
  // meanwhile.
  for (const Ref<RagdollPart>& part : std::vector(m_parts)) {
    if (!part || !HaveAmmo()) continue;
    // With m_damage 20, a part at speed 5 takes 10, and one at 10 or faster takes 20.
    m_damage = fullDamage * Clamp01(Length(part->rigidbody().Velocity()) / FULL_DAMAGE_SPEED);
    if (m_damage <= MIN_DAMAGE) continue;
    Attack(*part, 0);
    DecalManager::instance().SpawnAllBlood(part.get(), part->GetPosition(), Direction(Random::Range(0, 360)),
                                           BLOOD_SCALE);
  }
  m_damage = fullDamage;

  m_bloodLvl = std::min(m_bloodLvl + STAIN_STEP, MAX_BLOOD_LVL);
  BloodStages::ShowAll(object(), static_cast<int>(m_bloodLvl));
  // Spent, it sinks, and sets no further delay: it goes on staining at every step that finds a part inside.
  if (HaveAmmo()) {
    m_atkDelay = m_attackDelay;
  } else {
    m_anim->SetBool("hiden", true);
  }
}

void Hay::FatalityMode() {
  m_headAnim->SetBool("open", true);
  m_anim->SetBool("hiden", true);
  SetLayerRecursively(object(), "fatality");
}

void Hay::EnableFatalityParticles() {
  m_flames->SetActive(true);
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::STAKE_HIDE);
  audioSource()->PlayLoop(m_flameSFX, FLAME_VOLUME);
}

}  // namespace zorvath
