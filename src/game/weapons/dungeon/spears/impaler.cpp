/*
 * Moves a spear and keeps count of the parts it carries. TryPin fastens a part and Claim marks it
 * as impaled; RemoveJoints undoes both, and has to run before the part can be pinned again.
 */
#include "game/weapons/dungeon/spears/impaler.h"

#include "engine/physics/body.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/at_work.h"
#include "game/weapons/common/blood_stages.h"

namespace zorvath {
namespace {

constexpr float SPEAR_BACK_FORCE = 950;

}  // namespace

void Impaler::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_heads); }

void Impaler::OnCreate() { Random::Pick(m_heads->Children())->SetActive(true); }

bool Impaler::MayImpale(const BaseWeapon& weapon, const RagdollPart& part) {
  const Ragdoll& ragdoll = part.GetRagdoll();
  return IsAtWork(weapon) && (!ragdoll.isHanging() || ragdoll.IsHangInWeapoinByType(weapon.GetWeaponType()));
}

void Impaler::SetSpeed(float speed) { Get<Body>().SetVelocity(Forward() * speed); }

bool Impaler::TryPin(BaseWeapon& weapon, RagdollPart& part) {
  if (part.onSpear()) return false;
  m_pins.Pin(part, Get<Body>());
  m_pins.Hold(weapon, part);
  return true;
}

void Impaler::Claim(RagdollPart& part) {
  // Counted once per spear, because RemoveJoints takes back one count for each entry; a second
  // increment would leave the part marked for good.
  if (std::ranges::count(m_hitedParts, Ref(part)) > 0) return;
  m_hitedParts.emplace_back(part);
  part.IncOnSpear();
}

void Impaler::RemoveJoints() {
  m_pins.LetGo();
  for (const Ref<RagdollPart>& part : std::exchange(m_hitedParts, {})) {
    if (part) part->DecOnSpear();
  }
}

bool Impaler::TryThrowOff(RagdollPart& part, Vec2 forward) {
  // During the finishing scene the dummy is not tugged either.
  if (part.GetRagdoll().GetOnSpear() || Game::state() == GameState::fatality) return false;
  part.rigidbody().AddForce(-forward * SPEAR_BACK_FORCE);
  return true;
}

void Impaler::ShowBlood(int stage) const { BloodStages::ShowAll(*m_heads, stage); }

}  // namespace zorvath
