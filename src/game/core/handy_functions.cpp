/*
 * Applies one setting to the sprites or particles under an object, plays sounds, and tells whether
 * a weapon holds the current dummy. The tests read flags that the dummy keeps.
 */
#include "game/core/handy_functions.h"

#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "game/core/game.h"
#include "game/grid/weapon_type.h"
#include "game/ragdoll/ragdoll.h"

namespace zorvath::HandyFunctions {
namespace {

// Null both without a game and while the game has no dummy, so callers need one check.
const Ragdoll* CurrentDummy() { return Game::TryInstance() ? Game::instance().GetRagdoll() : nullptr; }

}  // namespace

void SetAlphaRecursevly(Object& object, float alpha) {
  for (Sprite* sprite : object.GetAllBelow<Sprite>()) sprite->SetAlpha(alpha);
}

void SetSortingLayerRecursively(Object& object, SortingLayer layer, int orderOffset) {
  // Only the object's own order moves, relative to its present value, so repeated calls add up:
  // offset 10 takes 5 to 15, then 25.
  if (Sprite* own = object.TryGet<Sprite>()) own->SetOrder(own->Order() + orderOffset);
  for (Sprite* sprite : object.GetAllBelow<Sprite>()) sprite->SetSortingLayer(layer);
}

void ParticleSystemLoopRecursevly(Object& object, bool loop) {
  for (Particles* particles : object.GetAllBelow<Particles>()) particles->SetLooping(loop);
}

void StopPS(Object& object) {
  for (Particles* particles : object.GetAllBelow<Particles>()) particles->Stop();
}

void PlayOneShotWithRandom(SoundSource* source, const Clip& clip, float volume, bool randomPitch) {
  if (!source) return;
  if (randomPitch) source->RandomizePitch();
  source->PlayOneShot(clip, volume);
}

bool IsRagdollHangingOnWeapon(std::initializer_list<int> ignore) {
  const Ragdoll* dummy = CurrentDummy();
  if (!dummy) return false;
  const auto counts = [ignore](int weaponType) { return std::ranges::find(ignore, weaponType) == ignore.end(); };
  // Being on a hook does not tell which kind, so ignoring either HOOK or HOOK_STATIC discounts it.
  return (dummy->m_isInDethRay && counts(DEATHRAY)) || (dummy->isOnHook() && counts(HOOK) && counts(HOOK_STATIC)) ||
         (dummy->m_isOnRocket && counts(ROCKET)) || (dummy->m_isOnSpikes && counts(SPICKE)) ||
         (dummy->m_isOnStake && counts(STAKE)) || (dummy->GetOnSpear() && counts(SPEAR)) ||
         (dummy->m_onWheel && counts(WHEEL));
}

bool IsRagdollHangingOnWeapon1(bool includeHook, bool includeWheel) {
  const Ragdoll* dummy = CurrentDummy();
  // Hook and wheel are left out first, then let back in by their flags. A moving hook counts
  // whatever the flags say.
  return dummy && (IsRagdollHangingOnWeapon({HOOK, WHEEL}) || dummy->m_isOnMovingHook ||
                   (includeHook && dummy->isOnHook()) || (includeWheel && dummy->m_onWheel));
}

}  // namespace zorvath::HandyFunctions
