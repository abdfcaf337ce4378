#include "game/weapons/lab/stake/stake.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "game/achievements/hand_hooks.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/game_mode.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/at_work.h"
#include "game/weapons/common/blood_stages.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

// Seconds from the hit until the wall may strip the body off, and from the shot until it is let go in any case.
constexpr float JOINT_DELAY = 0.5f, LONGEST_HOLD = 1.5f;
constexpr Vec2 RELEASE_TOSS{0, 10};
// Beyond the widest that a hold stands open when the pole pins the dummy against a wall or a web.
constexpr float TORN_GAP = 1;
constexpr float BLOOD_SCALE = 1.6f;

}  // namespace

REGISTER_COMPONENT(Stake);

void Stake::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_aimSensor, m_fixSensor, m_releaseSensor, m_animator, m_joint, m_blood);
  DECLARE_ACTIONS(fields, &Stake::ThrustEnded, &Stake::StakeRetracts, &Stake::StakeEndAttack, &Stake::StakeHidden);
}

void Stake::OnCreate() {
  m_aimSensor->stayed.Subscribe(*this, [this](RagdollPart& part) { Pierce(part); });
  m_fixSensor->entered.Subscribe(*this, [this](RagdollPart& part) { Fixing(part); });
  // For a part that already leans on the point.
  m_fixSensor->stayed.Subscribe(*this, [this](RagdollPart& part) { Fixing(part); });
  m_releaseSensor->stayed.Subscribe(*this, [this](RagdollPart& part) {
    if (m_jointCanBeDestroy && m_targetPart == &part) DeleteJoints();
  });
}

void Stake::ResetForPlayMode() { m_blood->PickVariant(); }

void Stake::ResetForBuildingMode() {
  StopSequences();
  LetGo();
  m_stroke = Stroke::hidden;
  m_canAttack = true;
  m_animator->Restart();
  m_blood->Clear();
}

bool Stake::onStake() const { return m_joint->IsEnabled(); }

bool Stake::IsArmedFor(const RagdollPart& part) const {
  if (!IsAtWork(*this) || !HaveAmmo() || !m_canAttack || m_impaling) return false;
  return part.IsBoxPartType() || !(m_ragdoll->isHanging() || m_ragdoll->m_isOnStake);
}

// The rest of the dummy comes along, or its joints would gape for a frame.
void Stake::LineUp(RagdollPart& part) const {
  const Object& pole = m_joint->object();
  const Vec2 offset = pole.ToWorld({pole.ToLocal(part.Position()).x, 0}) - part.Position();
  for (const auto& each : part.IsBoxPartType() ? RagdollParts{part} : m_ragdoll->GetPartsOfRagdoll(false)) {
    each->object().Move(offset);
  }
  part.rigidbody().SetVelocity({});
}

// Out of the wall, the pole stands still. Something that does not give either, such as a turning axe, may drag the
// body off it; the library would then let the two pull it apart and back in turn until the dummy's joints tore, so
// the body is torn off the pole.
void Stake::PhysicsStep() {
  BaseWeapon::PhysicsStep();
  if (m_impaling && m_stroke == Stroke::out && m_targetPart && !m_targetPart->IsBoxPartType() &&
      m_joint->Gap() > TORN_GAP) {
    DeleteJoints();
  }
}

// -- The shot

void Stake::Pierce(RagdollPart& part) {
  if (m_stroke != Stroke::hidden || !IsArmedFor(part)) return;
  if (!part.IsBoxPartType() && part.GetPartType() != T_BODY_0) return;

  LineUp(part);
  m_stroke = Stroke::thrusting;
  m_animator->Play("attack");
  Achievement90::Progress(object());
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::STAKE_ATTACK);
  After(LONGEST_HOLD, [this] { DeleteJoints(); });
}

void Stake::Fixing(RagdollPart& touched) {
  if (m_stroke != Stroke::thrusting || !IsArmedFor(touched)) return;
  const bool box = touched.IsBoxPartType();
  if (!box && (m_ragdoll->isOnHook() || m_ragdoll->m_isOnRocket)) return;

  RagdollPart& target = box ? touched : m_ragdoll->mainBody();
  Attack(target, 0);
  ReportImpaling();
  DecalManager::instance().SpawnAllBlood(&touched, touched.GetPosition(), Normalized(object().Matrix().x), BLOOD_SCALE);
  if (!IsAtWork(*this)) return;

  m_blood->ShowShare(1 - static_cast<float>(m_ammo) / static_cast<float>(m_maxAmmo));
  m_targetPart = target;
  m_impaling = m_ragdoll->m_isOnStake = true;
  if (!box) m_ragdoll->AddHoldingWeapon(*this);
  Launch(Fix());
}

void Stake::ReportImpaling() const {
  if (m_ragdoll->IsInWater()) Achievement71::Progress();
  if (m_ragdoll->isOnHook()) Achievement89::Progress();
  if (!HaveAmmo() && GameMode::IsHandMode() && GetPlacement() == PLACEMENT_CEILING) Achievement302::Progress();
}

// The pole gets a moment to run through the body before it takes hold.
Sequence Stake::Fix() {
  m_jointCanBeDestroy = false;
  co_await NextFrame();
  if (!m_targetPart) co_return;
  LineUp(*m_targetPart);
  m_joint->SetAnchor(m_joint->object().ToLocal(m_targetPart->Position()));
  m_joint->Connect(&m_targetPart->rigidbody());
  m_joint->SetEnabled(true);

  co_await Seconds(JOINT_DELAY);
  m_jointCanBeDestroy = true;
}

// -- The release

void Stake::StakeRetracts() { SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::STAKE_HIDE); }

void Stake::DeleteJoints() {
  if (!m_impaling) return;
  if (m_targetPart) m_targetPart->SetImpuls(RELEASE_TOSS);
  LetGo();
  m_canAttack = false;
  After(m_attackDelay, [this] { m_canAttack = true; });
}

void Stake::LetGo() {
  m_joint->SetEnabled(false);
  m_targetPart = nullptr;
  if (!std::exchange(m_impaling, false) || !m_ragdoll) return;
  m_ragdoll->m_isOnStake = false;
  m_ragdoll->RemoveHoldingWeapon(*this);
}

}  // namespace zorvath
