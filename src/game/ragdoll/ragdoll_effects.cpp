// Fire, frost, acid and shock over the whole dummy.

#include <algorithm>

#include "game/achievements/lab_hooks.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/weapon_sound.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

constexpr float SHOCK_DECAL_INTERVAL = 0.4f;
// Matches the three thresholds that RagdollPart gives its straws; a fourth there would let
// GetMaxHayPrcOnParts go above 1.
constexpr int MAX_HAY_LEVEL = 3;

}  // namespace

// Each share of a shocking hit can arrive here, and each goes on to all live parts. The interval
// keeps such a burst from leaving a decal per share.
void Ragdoll::StartShock(float initTime) {
  if (m_timeSinceShockDecal > SHOCK_DECAL_INTERVAL) {
    DecalManager::instance().SpawnRagdollShockDecal(*this);
    m_timeSinceShockDecal = 0;
  }
  m_inShock = true;
  for (const auto& part : aliveParts()) part->StartShock(initTime);
}

void Ragdoll::AllAlivePartsStartBurn() {
  for (const auto& part : GetPartsOfRagdoll(false)) part->StartBurn(0);
}

// True for a fire on any live part, whereas IsBurning asks the main body alone.
bool Ragdoll::IsOnFire() const { return std::ranges::any_of(aliveParts(), &RagdollPart::IsInBurn); }

bool Ragdoll::IsBurning() const { return mainBody().IsInBurn(); }

// Counts burning parts so that they share one sound: with three alight, it starts at the first and
// ends when the third goes out. A surplus stop is ignored at zero.
void Ragdoll::PlayFireIdle() {
  if (++m_burningParts == 1) SoundManager::PlayRagdollIdleFire(true);
}

void Ragdoll::StopFireIdle() {
  if (m_burningParts > 0 && --m_burningParts == 0) SoundManager::PlayRagdollIdleFire(false);
}

void Ragdoll::FreezAllParts(float initTime, bool withBoxes) {
  for (const auto& part : GetPartsOfRagdoll(withBoxes)) part->StartFreez(initTime);
  Achievement113::Start();
}

// Asked of every share of a hit, so it asks the parts only while some part may be frozen.
bool Ragdoll::IsFrozen() const {
  return RagdollPart::AnyMayBeFrozen() &&
         std::ranges::any_of(aliveParts(), [](const Ref<RagdollPart>& part) { return part->IsFrozen(); });
}

// A part is reached when its own position lies within the radius; one exactly on the rim is left
// out.
void Ragdoll::PutOnPoison(Vec2 position, float radius) {
  for (const auto& part : aliveParts()) {
    if (Distance(part->GetPosition(), position) < radius) part->StartAcid(0);
  }
}

// Measured against all parts and not just the live ones: 3 poisoned out of 12 give 0.25.
float Ragdoll::GetPoisonPrc() const {
  const auto poisoned = std::ranges::count_if(allPart(), &RagdollPart::IsInPoison);
  return static_cast<float>(poisoned) / static_cast<float>(allPart().size());
}

// Gives 1 when every live part is at level 3; two live parts at levels 3 and 0 give 3 / 6 = 0.5.
// The check for no live parts avoids dividing by zero.
float Ragdoll::GetMaxHayPrcOnParts() const {
  if (aliveParts().empty()) return 0;
  int levels = 0;
  for (const auto& part : aliveParts()) levels += part->hayLvl();
  return static_cast<float>(levels) / static_cast<float>(MAX_HAY_LEVEL * aliveParts().size());
}

void Ragdoll::CreateIceSpark(Vec2 position) const { m_iceSpark.Instantiate(position); }

Object& Ragdoll::CreateWebOnWall(Vec2 position, float angle) const { return m_webOnWall.Instantiate(position, angle); }

void Ragdoll::PlayAcidSound() const { WeaponSound::PlayAcidHit(m_audioSource.get(), 1); }

}  // namespace zorvath
