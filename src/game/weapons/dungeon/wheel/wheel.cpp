/*
 * Pins parts that touch the wheel, turns and hurts them for a while, then lets them go. The
 * sensors feed m_parts, and the first part to be pinned starts a hold, which sets the motor.
 * PhysicsStep times the damage, while Update ends the hold and then runs down the rest,
 * m_noContactsTime, in which new parts are listed but not pinned. The dummy's m_onWheel names the
 * wheel that has it, which keeps two wheels from claiming it at once.
 */
#include "game/weapons/dungeon/wheel/wheel.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/core/game_mode.h"
#include "game/core/geometry.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/at_work.h"
#include "game/weapons/common/blood_stages.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

constexpr float MOTOR_TORQUE = 50000;
// The share of its speed that a coasting wheel keeps in each step.
constexpr float COASTING = 0.98f;
// A turbo hold is this many times shorter.
constexpr float TURBO_MUL = 9;
// With the wheel at 10 degrees, the cog stands at 50.
constexpr float COG_RATIO = 5;
// Degrees from a contact within which a spike is stained.
constexpr float STAIN_ARC = 17;
// While the dummy grows, the pins hold in one step of this many.
constexpr int BLINK_PERIOD = 3;
constexpr float MAX_SOUND_DELAY = 0.5f;
constexpr float HIT_VOLUME = 0.2f, ROTATION_VOLUME = 0.5f, TURBO_VOLUME = 0.35f;

}  // namespace

REGISTER_COMPONENT(Wheel);

void Wheel::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_maxHoldTime, m_upgradedHoldTime, m_periodicDamageMaxDelay, m_turboAmmo, m_rotation, m_stop,
                 m_turbo, m_wheelBody, m_enterSensor, m_exitSensor, m_spikes, m_cog, m_rotationDirection,
                 m_turboIndicator);
}

// -- Building

void Wheel::OnCreate() {
  // Zero has neither direction nor gear, so it becomes the normal gear, clockwise.
  if (m_rotationSpeed == 0) m_rotationSpeed = ROTATION_SPEED_NORMAL;
  ShowSettings();
  m_enterSensor->entered.Subscribe(*this, [this](RagdollPart& part) { AddPart(part); });
  m_enterSensor->stayed.Subscribe(*this, [this](RagdollPart& part) { DamagePart(part); });
  m_exitSensor->left.Subscribe(*this, [this](RagdollPart& part) { RemovePart(part); });
}

void Wheel::ChangeDirection() {
  m_rotationSpeed = -m_rotationSpeed;
  ShowSettings();
}

void Wheel::ChangeTurbo() {
  // The sign survives the change of gear: -50 becomes -500, and back.
  m_rotationSpeed = Sign(m_rotationSpeed) * (IsInTurbo() ? ROTATION_SPEED_NORMAL : ROTATION_SPEED_TURBO);
  ShowSettings();
  // The ammunition factor depends on the gear, so the level is applied again.
  InitLevel(m_lvl);
}

void Wheel::InitLevel(int level) {
  BaseWeapon::InitLevel(level);
  if (level > 1 && IsInTurbo()) m_maxAmmoMultipler = m_turboAmmo;
}

// The hand mode's wheel keeps the short hold at every level.
float Wheel::MaxHoldTime() const {
  return GetLevel() > 1 && !GameMode::IsHandMode() ? m_upgradedHoldTime.value_or(m_maxHoldTime) : m_maxHoldTime;
}

void Wheel::ShowSettings() {
  m_rotationDirection->SetLocalScale({Sign(m_rotationSpeed), 1});
  m_turboIndicator->SetActive(IsInTurbo());
}

void Wheel::ResetForPlayMode() {
  m_wheelBody->SetEnabled(true);
  m_rotationDirection->SetActive(false);
  if (!m_ragdoll) return;
  m_ragdoll->wheelJointsBlink.Subscribe(*this, [this](bool blink) {
    // Another wheel may be subscribed to the same dummy; the one that holds it reacts.
    if (m_ragdoll->m_onWheel == &object()) BlinkJoints(blink);
  });
}

void Wheel::ResetForBuildingMode() {
  ReleaseRagdoll();
  // Without this, a rest left from the last run would delay the first grab of the next.
  m_noContactsTime = 0;
  m_wheelBody->Stop();
  m_wheelBody->SetEnabled(false);
  m_wheelBody->object().SetLocalAngle(0);
  m_rotationDirection->SetActive(true);
  BloodStages::ClearAll(*m_spikes);
  Get<SoundSource>().Stop();
}

// -- Grabbing

bool Wheel::IsTakenElsewhere() const { return m_ragdoll->isHanging() && !m_ragdoll->IsHangInWeapoin(*this); }

void Wheel::AddPart(RagdollPart& part) {
  // A box part is taken even while the dummy hangs elsewhere, since that hold concerns the dummy
  // alone.
  if (!IsAtWork(*this) || (!part.IsBoxPartType() && IsTakenElsewhere())) return;
  // A part listed twice would be hurt twice in each round of DamageAllParts.
  if (std::ranges::count(m_parts, Ref(part)) == 0) {
    if (m_inHold) PlayHitSound();
    m_parts.emplace_back(part);
  }
  // During the rest the part is just listed; Update hands it to OnPartAdded when the rest runs
  // out.
  if (m_noContactsTime <= 0) OnPartAdded(part);
}

void Wheel::OnPartAdded(RagdollPart& part) {
  if (m_ragdoll->isDead()) return;
  // The stain comes before the ammunition check, so an empty wheel is bloodied too, though it pins
  // nothing.
  AddBlood(part.GetPosition());
  if (!HaveAmmo()) return;
  if (!part.IsBoxPartType()) {
    if (m_ragdoll->m_onWheel && m_ragdoll->m_onWheel != &object()) return;
    m_ragdoll->m_onWheel = object();
  }
  // StartHold calls m_pins.Hold, which has to come before the first Pin of a hold.
  if (!m_inHold) StartHold(part);
  m_pins.Pin(part, *m_wheelBody).SetCollideConnected(true);
}

void Wheel::StartHold(const RagdollPart& part) {
  if (--m_ammo == 0) Achievement152::Complete();
  m_inHold = true;
  m_pins.Hold(*this, part);
  // In turbo the clock starts late, so that Update can test both gears against one limit: with 3
  // seconds it starts at about 2.67 and leaves 0.33.
  m_currHoldTime = IsInTurbo() ? MaxHoldTime() - MaxHoldTime() / TURBO_MUL : 0;
  // The next physics step takes this below zero, so the first damage comes at once.
  m_periodicDamageDelay = 0;
  // The motor counts anticlockwise as positive, the opposite of m_rotationSpeed.
  m_wheelBody->Get<HingeJoint>().SetMotor(-m_rotationSpeed, MOTOR_TORQUE);
  PlayHitSound();
  audioSource()->PlayOneShot(IsInTurbo() ? m_turbo : m_rotation, IsInTurbo() ? TURBO_VOLUME : ROTATION_VOLUME);
  Achievement154::Progress(object());
}

void Wheel::RemovePart(RagdollPart& part) {
  if (!IsAtWork(*this) || part.isDead()) return;
  std::erase(m_parts, &part);
  // Outside scaling, a part that leaves is dropped from the list, but its pin stays until the
  // release.
  if (m_ragdoll->inScale()) m_pins.Unpin(part);
}

// -- Holding

void Wheel::PhysicsStep() {
  BaseWeapon::PhysicsStep();
  // A speed of 100 falls to 98, then 96.04, and is about half after 34 steps.
  if (!m_inHold) return m_wheelBody->SetAngularVelocity(m_wheelBody->AngularVelocity() * COASTING);

  // BlinkJoints sets the counter to 0, so a blink begins with a step that holds, followed by two
  // loose ones.
  if (m_inBlink) m_pins.SetLoose(m_blinkValue++ % BLINK_PERIOD != 0);
  m_periodicDamageDelay -= Time::STEP;
  if (m_periodicDamageDelay < 0) {
    // With the default half second, rounds come 0.45 to 0.55 seconds apart.
    m_periodicDamageDelay = Random::Range(0.9f, 1.1f) * m_periodicDamageMaxDelay;
    DamageAllParts();
    // Death moves the clock to its end, so the next Update ends the hold.
    if (m_ragdoll->isDead()) m_currHoldTime = MaxHoldTime();
  }
  // With no live part left, the dummy is free for other devices, although the wheel turns on until
  // its time is up.
  if (std::ranges::none_of(m_parts, [](const auto& part) { return part && !part->isDead(); })) LeaveDummyToOthers();
}

void Wheel::Update() {
  UpdateRagdollOnRocket();
  m_cog->SetLocalAngle(COG_RATIO * m_wheelBody->object().LocalAngle());

  // The subtraction inside the test makes this run once, in the frame in which the rest crosses
  // zero.
  if (m_noContactsTime > 0 && (m_noContactsTime -= Time::Delta()) <= 0 && IsAtWork(*this)) {
    for (const Ref<RagdollPart>& part : m_parts) {
      if (part && !part->isDead()) OnPartAdded(*part);
    }
  }
  if (m_inHold && (m_currHoldTime += Time::Delta()) > MaxHoldTime()) EndHold();
  // The delay counts down only while a sound is wanted, so grazes sound at most once in half a
  // second. DamageAllParts sets it to zero to be heard in the next frame.
  if (m_needDamageSound && (m_soundAttackDelay -= Time::Delta()) < 0) {
    PlayHitSound();
    m_needDamageSound = false;
    m_soundAttackDelay = MAX_SOUND_DELAY;
  }
}

void Wheel::BlinkJoints(bool blink) {
  m_inBlink = blink;
  m_blinkValue = 0;
  // The last step of the blink may have left the pins loose.
  if (!blink) m_pins.SetLoose(false);
}

// The lab's weapons that carry the dummy would jam it against the rim.
void Wheel::UpdateRagdollOnRocket() {
  if (GameMode::GetGameMode() != GameMode::M_SANDBOX || !m_ragdoll) return;
  const bool carried = m_ragdoll->m_isOnRocket || m_ragdoll->m_isInDethRay || m_ragdoll->m_isOnStake;
  if (auto& rim = m_wheelBody->Get<CircleCollider>(); rim.IsTrigger() != carried) rim.SetTrigger(carried);
}

// -- Hurting

void Wheel::DamageAllParts() {
  // Walks a copy, so that the loop stays valid if a blow causes m_parts to change.
  for (const Ref<RagdollPart>& part : std::vector(m_parts)) {
    if (!part || part->isDead()) continue;
    m_lastAim = Normalized(part->GetPosition() - GetCenterPos());
    m_ragdoll->DealDamage(part->GetPartType(), m_damage, WHEEL, &object());
    SpillBlood(*part, 1);
  }
  m_needDamageSound = true;
  m_soundAttackDelay = 0;
}

// A part that only brushes the rim stains it, unharmed.
void Wheel::DamagePart(RagdollPart& part) {
  // The dummy that this wheel holds is left out, as DamageAllParts hurts it already.
  if (!IsAtWork(*this) || IsTakenElsewhere() || !part.CanTakeWheelDamage() || m_ragdoll->m_onWheel == &object()) return;
  AddBlood(part.GetPosition());
  part.ResetWheelDamageTime();
  m_needDamageSound = true;
}

void Wheel::AddBlood(Vec2 position) {
  const Vec2 hub = GetCenterPos();
  for (BloodStages* stain : m_spikes->GetAllBelow<BloodStages>()) {
    // Angles are compared from the hub, so distance doesn't matter: a contact at 90 degrees stains
    // spikes between 73 and 107.
    if (std::abs(AngleBetweenVector(position - hub, stain->Position() - hub)) < STAIN_ARC) stain->Advance();
  }
}

void Wheel::PlayHitSound() const {
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::WHEEL_ATTACK, HIT_VOLUME);
}

// -- Letting go

void Wheel::EndHold() {
  // This empties m_parts, so what Update pins after the rest are parts that entered during it.
  ReleaseRagdoll();
  m_noContactsTime = m_attackDelay;
  Achievement227::Reset();
  if (IsInTurbo()) return;
  audioSource()->Stop();
  audioSource()->PlayOneShot(m_stop);
}

void Wheel::ReleaseRagdoll() {
  LeaveDummyToOthers();
  m_inHold = m_inBlink = m_needDamageSound = false;
  m_parts.clear();
  m_pins.LetGo();
  // Without torque the wheel runs free, and PhysicsStep slows it by COASTING.
  m_wheelBody->Get<HingeJoint>().SetMotor(0, 0);
}

void Wheel::LeaveDummyToOthers() {
  // Clearing the mark of another wheel would take the dummy away from it.
  if (m_ragdoll && m_ragdoll->m_onWheel == &object()) m_ragdoll->m_onWheel = nullptr;
}

}  // namespace zorvath
