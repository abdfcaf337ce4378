#include "game/weapons/lab/axe/axe_blade.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/achievements/lab_hooks.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/at_work.h"
#include "game/weapons/common/blood_stages.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/lab/axe/axe_holder.h"
#include "game/weapons/lab/monstro/monstro.h"

namespace zorvath {
namespace {

constexpr float FRAGMENT_FORCE = 40;

}  // namespace

REGISTER_COMPONENT(AxeBlade);

void AxeBlade::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_blade, m_trail, m_anim, m_brokenBladePref, m_timeToDeleteMin, m_timeToDeleteMax);
}

void AxeBlade::Init(AxeHolder& axe, float speed, float damage, int maxAmmo, float attackDelay) {
  m_axe = axe;
  m_angularVelocity = speed;
  m_attackDelay = attackDelay;
  m_ammo = m_maxAmmo = m_baseAmmo = maxAmmo;
  SetDamage(damage);
}

void AxeBlade::SetClockwise(bool clockwise) { m_anim->SetBool("clockwise", clockwise); }

void AxeBlade::PlayMode() {
  BaseWeapon::PlayMode();
  m_delay = m_attackDelay;
  Get<Body>().SetAngularVelocity(m_angularVelocity);
  m_trail->SetActive(true);
}

void AxeBlade::ResetForBuildingMode() {
  StopSequences();
  Get<Body>().Stop();
  m_trail->SetActive(false);
  m_blade->SetActive(true);
  BloodStages::ClearAll(*m_blade);
  if (m_brokenBlade) m_brokenBlade->Destroy();
}

void AxeBlade::OnContactBegin(const Contact& contact) {
  if (GetState() != S_SHOT) return;
  if (contact.other.TryGet<MonstroSensor>()) Achievement106::Progress();
  if (RagdollPart* part = LivePartOf(contact.other)) Cut(*part);
  if (IsAtWork(*this)) ChangeState(S_AIM);
}

void AxeBlade::Cut(RagdollPart& part) {
  Shot(part, 0, true);
  Achievement21::Progress(m_damage);
  m_axe->PlaySoundHitRagdoll();
  DecalManager::instance().SpawnAxeBlood(part.GetPosition(), object().Right(), m_axe->Clockwise());
  BloodStages::ShowShareOnAll(*m_blade, 1 - static_cast<float>(m_ammo) / static_cast<float>(m_maxAmmo));
  if (!HaveAmmo()) Break();
}

void AxeBlade::Break() {
  ChangeState(S_HIDEN);
  Get<Body>().Stop();
  m_blade->SetActive(false);
  m_brokenBlade = m_brokenBladePref.Instantiate(&object());
  m_brokenBlade->SetLocalScale(m_blade->LocalScale());
  for (Body* fragment : m_brokenBlade->GetAllBelow<Body>()) {
    fragment->AddForce(Vec2{Random::Range(-1, 1), Random::Range(-1, 1)} * FRAGMENT_FORCE);
  }
  Launch(RemoveFragments());
  m_axe->BladeDestroy();
}

Sequence AxeBlade::RemoveFragments() {
  while (!m_brokenBlade->Children().empty()) {
    co_await Seconds(Random::Range(m_timeToDeleteMin, m_timeToDeleteMax));
    m_brokenBlade->Children().front()->Destroy();
    co_await NextFrame();
  }
}

}  // namespace zorvath
