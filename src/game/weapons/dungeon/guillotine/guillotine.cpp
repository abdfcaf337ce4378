#include "game/weapons/dungeon/guillotine/guillotine.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/camera/mask_manager.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/blood_stages.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

constexpr float COG_RADIUS = 0.4f, WHEEL_GEARING = 2;
// Of the attack delay.
constexpr float REST_SHARE = 0.2f;
// How far the rise may pass the top before it is stopped there.
constexpr float TOP_TOLERANCE = 0.01f;
constexpr float BLOOD_SCALE = 2;
constexpr float CUT_VOLUME = 0.6f, RISE_VOLUME = 0.35f;

void ForgetDead(RagdollParts& parts) {
  std::erase_if(parts, [](const Ref<RagdollPart>& part) { return !part || part->isDead(); });
}

void ForgetGone(RagdollParts& parts) {
  std::erase_if(parts, [](const Ref<RagdollPart>& part) { return !part; });
}

void RegenerateMask() {
  if (MaskManager* mask = MaskManager::TryInstance()) mask->NeedGenerateMask();
}

}  // namespace

REGISTER_COMPONENT(Guillotine);

void Guillotine::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_moveTime, m_botX, m_dropSolidUntil, m_riseSolidUntil, m_blade, m_cog, m_wheel, m_onSensor,
                 m_damageSensor, m_frame, m_dust);
}

void Guillotine::Start() {
  BaseWeapon::Start();
  m_topX = BladeX();
  Watch(*m_onSensor, m_partsPotentialTargets);
  Watch(*m_damageSensor, m_partsToDamage);
}

void Guillotine::Watch(PartSensor& sensor, Parts& inside) {
  sensor.entered.Subscribe(*this, [&inside](RagdollPart& part) {
    if (std::ranges::find(inside, &part, &Ref<RagdollPart>::get) == inside.end()) inside.emplace_back(part);
  });
  // A part that has died inside stays listed: a drop under way still cuts it.
  sensor.left.Subscribe(*this, [&inside](RagdollPart& part) {
    if (part.isDead()) return;
    std::erase_if(inside, [&part](const Ref<RagdollPart>& each) { return each.get() == &part; });
  });
}

float Guillotine::BladeX() const { return m_blade->object().LocalPosition().x; }

void Guillotine::PhysicsStep() {
  BaseWeapon::PhysicsStep();
  ForgetDead(m_partsPotentialTargets);
  ForgetGone(m_partsToDamage);
  const bool ready = m_bladeState == Blade::up && m_ragdoll && GetState() != S_IDLE_BUILDING_MODE;
  if (ready && !m_partsPotentialTargets.empty()) BeginMoveDown();
  if (m_bladeState == Blade::dropping || m_bladeState == Blade::rising) StepMove();
  // The step that lands counts towards the rest.
  if (m_bladeState == Blade::down) {
    m_currTimeDown += Time::STEP;
    if (m_currTimeDown > m_attackDelay * REST_SHARE && HaveAmmo()) BeginMoveUp();
  }
}

void Guillotine::BeginMoveDown() { BeginMove(Blade::dropping, m_botX, m_moveTime); }

void Guillotine::BeginMoveUp() {
  BeginMove(Blade::rising, m_topX, m_attackDelay);
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::GUILLOTINE_UP, RISE_VOLUME);
}

void Guillotine::BeginMove(Blade move, float toX, float seconds) {
  m_bladeState = move;
  m_prevX = BladeX();
  m_blade->SetVelocity(object().Matrix().Vector({(toX - BladeX()) / seconds, 0}));
  m_blade->Get<Collider>().SetTrigger(false);
}

void Guillotine::StepMove() {
  const float x = BladeX();
  const float turn = Degrees((m_prevX - x) / COG_RADIUS);
  m_cog->Rotate(turn);
  m_wheel->Rotate(turn * WHEEL_GEARING);
  m_prevX = x;

  // Solid to the end, it would squeeze the dummy through the floor or the beam.
  const bool dropping = m_bladeState == Blade::dropping;
  if (dropping ? x < m_dropSolidUntil : x > m_riseSolidUntil) m_blade->Get<Collider>().SetTrigger(true);

  if (dropping && x < m_botX) {
    StopAt(Blade::down, m_botX);
    DealDamage();
  } else if (!dropping && x > m_topX + TOP_TOLERANCE) {
    StopAt(Blade::up, m_topX);
  }
}

void Guillotine::StopAt(Blade rest, float x) {
  m_bladeState = rest;
  m_currTimeDown = 0;
  m_blade->Stop();
  m_blade->Get<Collider>().SetTrigger(true);
  m_blade->object().SetLocalPosition({x, m_blade->object().LocalPosition().y});
}

void Guillotine::DealDamage() {
  m_frame->Play("slam");
  m_dust->Play();
  Cut(Parts(m_partsToDamage));
  // Each part is cut once for each time it comes in under the blade: one that stays there is spared by the next drop.
  m_partsToDamage.clear();
  RegenerateMask();
}

void Guillotine::Cut(const Parts& parts) {
  if (parts.empty()) return SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::GUILLOTINE_MISS);

  for (const Ref<RagdollPart>& part : parts) {
    Shot(*part, 0, false);
    DecalManager::instance().SpawnAllBlood(part.get(), part->GetPosition(), object().Matrix().x, BLOOD_SCALE);
  }
  --m_ammo;
  ++m_bloodLvl;
  UpdateBloodLvl();
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::GUILLOTINE_ATTACK, CUT_VOLUME);
}

// A stain shows one stage a cut; once the cuts outnumber its stages it is gone.
void Guillotine::UpdateBloodLvl() {
  for (BloodStages* stain : object().GetAllBelow<BloodStages>()) {
    stain->Show(m_bloodLvl <= stain->count() ? m_bloodLvl - 1 : BloodStages::CLEAN);
  }
}

void Guillotine::ResetForBuildingMode() {
  if (m_bladeState != Blade::up) StopAt(Blade::up, m_topX);
  m_partsPotentialTargets.clear();
  m_partsToDamage.clear();
  m_wheel->SetLocalAngle(0);
  m_bloodLvl = 0;
  UpdateBloodLvl();
  Get<SoundSource>().Stop();
}

}  // namespace zorvath
