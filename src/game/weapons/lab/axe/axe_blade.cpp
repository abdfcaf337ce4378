/*
 * Cuts live parts on contact while in S_SHOT, then waits in S_AIM for its next turn. Init hands
 * over the holder's values, and PlayMode sets the body turning with them, so Init has to come
 * first. When the ammunition is gone, Break swaps the blade for loose fragments, which the physics
 * steps then remove one by one. ResetForBuildingMode undoes all of this.
 */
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

// A whole number from -40 to 39 on each axis.
constexpr int FRAGMENT_FORCE = 40;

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

// The blade is turned over at once, as its collider is part of the picture.
void AxeBlade::SetClockwise(bool clockwise) {
  m_anim->SetBool("clockwise", clockwise);
  m_anim->Play(clockwise ? "clockwise" : "counter");
}

void AxeBlade::PlayMode() {
  BaseWeapon::PlayMode();
  m_delay = m_attackDelay;
  Get<Body>().SetAngularVelocity(m_angularVelocity);
  m_trail->SetActive(true);
  BloodStages::PickVariantOnAll(*m_blade);
}

void AxeBlade::ResetForBuildingMode() {
  Get<Body>().Stop();
  m_trail->SetActive(false);
  m_blade->SetActive(true);
  BloodStages::ClearAll(*m_blade);
  if (m_brokenBlade) m_brokenBlade->Destroy();
  m_updateBrokenBlade = false;
  m_timeToDelete = Random::Range(m_timeToDeleteMin, m_timeToDeleteMax);
}

void AxeBlade::OnContactBegin(const Contact& contact) {
  if (GetState() != S_SHOT) return;
  if (contact.other.TryGet<MonstroSensor>()) Achievement106::Progress();
  if (RagdollPart* part = LivePartOf(contact.other)) Cut(*part);
  // Asked after Cut, which may just have broken the blade: setting S_AIM regardless would
  // overwrite its S_HIDEN.
  if (IsAtWork(*this)) ChangeState(S_AIM);
}

void AxeBlade::Cut(RagdollPart& part) {
  Shot(part, 0, true);
  Achievement21::Progress(m_damage);
  m_axe->PlaySoundHitRagdoll();
  DecalManager::instance().SpawnAxeBlood(part.GetPosition(), object().Right(), m_axe->Clockwise());
  // The share of ammunition spent: with 7 of 10 left the blade shows 0.3 of its blood, and 1 on
  // the last hit.
  BloodStages::ShowShareOnAll(*m_blade, 1 - static_cast<float>(m_ammo) / static_cast<float>(m_maxAmmo));
  if (!HaveAmmo()) Break();
}

void AxeBlade::Break() {
  ChangeState(S_HIDEN);
  Get<Body>().Stop();
  m_blade->SetActive(false);
  m_brokenBlade = m_brokenBladePref.Instantiate(&object());
  // The fragments take the scale of the blade that they replace, so that the swap doesn't change
  // its size.
  m_brokenBlade->SetLocalScale(m_blade->LocalScale());
  m_updateBrokenBlade = true;
  const auto push = [] { return static_cast<float>(Random::Int(-FRAGMENT_FORCE, FRAGMENT_FORCE - 1)); };
  // push is called once for each axis, so each fragment flies off in a direction of its own.
  for (Body* fragment : m_brokenBlade->GetAllBelow<Body>()) fragment->AddForce({push(), push()});
  m_axe->BladeDestroy();
}

void AxeBlade::PhysicsStep() {
  BaseWeapon::PhysicsStep();
  UpdateDeleteBrokenBlade();
}

void AxeBlade::UpdateDeleteBrokenBlade() {
  // The flag is set by Break and dropped once no fragment is left, so an intact blade does no work
  // here.
  if (!m_updateBrokenBlade || !m_brokenBlade) return;
  const auto left = [this] {
    const auto& fragments = m_brokenBlade->Children();
    // A destroyed fragment can still be among the children for a while, marked as doomed. Skipping
    // those makes sure that each interval removes a new one.
    return std::ranges::find_if(fragments, [](const Object* fragment) { return !fragment->IsDoomed(); });
  };
  m_timeToDelete -= Time::STEP;
  if (m_timeToDelete <= 0) {
    // A new interval is drawn for each fragment, by default 0.1 to 0.2 seconds.
    m_timeToDelete = Random::Range(m_timeToDeleteMin, m_timeToDeleteMax);
    if (const auto first = left(); first != m_brokenBlade->Children().end()) (*first)->Destroy();
  }
  if (left() == m_brokenBlade->Children().end()) m_updateBrokenBlade = false;
}

}  // namespace zorvath
