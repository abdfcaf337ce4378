// What holds, lifts and moves the dummy.

#include <algorithm>

#include "engine/physics/joint.h"
#include "game/achievements/hand_hooks.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/game_mode.h"
#include "game/grid/base_weapon.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/environment/gravity/zero_g_effect.h"

namespace zorvath {

// A weapon is listed once however often it is added, so one removal is enough to let go.
void Ragdoll::AddHoldingWeapon(BaseWeapon& weapon) {
  if (!IsHangInWeapoin(weapon)) m_holdingWeapons.emplace_back(weapon);
}

void Ragdoll::RemoveHoldingWeapon(BaseWeapon& weapon) { std::erase(m_holdingWeapons, &weapon); }

bool Ragdoll::IsHangInWeapoin(const BaseWeapon& weapon) const {
  return std::ranges::any_of(m_holdingWeapons, [&weapon](const auto& holder) { return holder == &weapon; });
}

bool Ragdoll::IsHangInWeapoinByType(int weaponType) const {
  return std::ranges::any_of(m_holdingWeapons,
                             [=](const auto& holder) { return holder && holder->GetWeaponType() == weaponType; });
}

bool Ragdoll::isHanging() const {
  // An entry may have gone null while still in the list, so a list that is not empty does not yet
  // mean that something holds the dummy.
  return std::ranges::any_of(m_holdingWeapons, [](const auto& holder) { return static_cast<bool>(holder); });
}

// Hooks are counted, and a flight begins only when the last lets go in hand mode with no live part
// on a wall: of two hooks, the first release just makes the count 1. The decrement has to stay
// ahead of the mode and wall checks, or a failed check would leave the hook counted. A new hook
// during the flight completes the achievement.
void Ragdoll::SetOnHook(bool hooked) {
  if (hooked) {
    ++m_countHook;
    if (m_inHookFlight) Achievement305::Complete();
  } else if (m_countHook > 0 && --m_countHook == 0 && GameMode::IsHandMode() && !HaveCollisionWithWalls()) {
    m_inHookFlight = true;
    Achievement305::Reset();
  }
}

void Ragdoll::ZeroG() {
  ++m_zeroG;
  ZeroGEffect::instance().Play();
  Achievement112::Start();
  Achievement306::SetZeroG(true);
}

// Sources of zero g are counted, and nothing is undone until the last one ends.
void Ragdoll::ReduceZeroG() {
  m_zeroG = std::max(m_zeroG - 1, 0);
  if (m_zeroG > 0) return;

  ZeroGEffect::instance().Stop();
  for (const auto& part : allPart()) {
    // Live parts in a gravity gun keep their gravity scale. Dead ones get gravity and drag back
    // regardless, because SetDead leaves both alone for a part that dies in zero g.
    if (part->isDead() || !m_inGravityGun) part->SetGravityScale(1);
    if (part->isDead()) part->SetDrag(0);
  }
  Achievement111::Stop();
  Achievement112::Stop();
  Achievement306::SetZeroG(false);
}

void Ragdoll::SetInGravityGun() {
  m_inGravityGun = true;
  ++m_inGravityGuns;
  Achievement57::Start();
}

// Must pair with SetInGravityGun: the flag falls only when the count comes to exactly 0, so with
// two guns the first release changes nothing else.
void Ragdoll::OutGravityGun() {
  if (--m_inGravityGuns != 0) return;
  m_inGravityGun = false;
  Achievement57::Stop();
  Achievement58::Stop();
}

// The count stays between 0 and one less than the number of parts: with ten parts, the tenth to
// enter leaves it at 9.
void Ragdoll::PartEnterWater() {
  m_partsInWater = std::min(m_partsInWater + 1, static_cast<int>(allPart().size()) - 1);
}

void Ragdoll::PartExitWater() { m_partsInWater = std::max(m_partsInWater - 1, 0); }

int Ragdoll::GetBaloonsCount() const {
  int count = 0;
  for (const auto& part : OwnParts()) {
    // A negative count is taken as none, so it cannot cancel the balloons of another part.
    if (!part->isDead()) count += std::max(part->m_baloonsCount, 0);
  }
  return count;
}

// Boxes are left out, so one that leans on a wall does not count as the dummy touching it.
bool Ragdoll::HaveCollisionWithWalls() const {
  return std::ranges::any_of(aliveParts(),
                             [](const auto& part) { return !part->IsBoxPartType() && part->collisionWithWalls(); });
}

bool Ragdoll::CollisionWithBlock() const { return std::ranges::any_of(aliveParts(), &RagdollPart::collisionWithBlock); }

bool Ragdoll::GetOnSpear() const { return std::ranges::any_of(aliveParts(), &RagdollPart::onSpear); }

void Ragdoll::SetPosition(Vec2 position) {
  // Taken once before anything moves, as GetPos may change along with the parts. Each live part
  // shifts by the same offset, which keeps the pose: from (1, 2) to (3, 2), each moves by (2, 0).
  const Vec2 offset = position - GetPos();
  for (const auto& part : aliveParts()) part->object().Move(offset);
}

// Unlike SetPosition, this puts every live part on the same point and drops its speed.
void Ragdoll::TeleportToCenter() {
  for (const auto& part : aliveParts()) {
    part->object().SetPosition({0, 0});
    part->ResetSpeed();
  }
}

void Ragdoll::SilentUpdateDeltaPos() { m_prevPos = GetPos(); }

void Ragdoll::JointLimitsOn(bool on) {
  for (const auto& part : aliveParts()) part->UseJointLimits(on);
}

// Props the dummy up by the chest and the head, with the head's target 0.35 above the chest's. It
// lasts until StopStand, which DealDamage calls when a weapon other than SPRING hits one of the
// dummy's own parts.
void Ragdoll::UpdateStandPos(Vec2 position) {
  if (!GameMode::IsHandMode()) return;
  constexpr Vec2 HEAD_OFFSET{0, 0.35f};
  m_inStand = true;
  for (auto [type, target] : {std::pair{T_BODY_0, position}, {T_HEAD, position + HEAD_OFFSET}}) {
    TargetJoint& prop = Part(type).Get<TargetJoint>();
    prop.SetEnabled(true);
    prop.SetTarget(target);
  }
}

void Ragdoll::StopStand() {
  m_inStand = false;
  for (int type : {T_BODY_0, T_HEAD}) {
    // A part without a target joint is passed over here, while UpdateStandPos requires one on
    // both.
    if (auto* prop = Part(type).TryGet<TargetJoint>()) prop->SetEnabled(false);
  }
}

}  // namespace zorvath
