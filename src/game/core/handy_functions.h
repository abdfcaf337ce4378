#pragma once

#include <initializer_list>

#include "engine/scene/layers.h"

namespace zorvath {

class Clip;
class Object;
class SoundSource;

// Chores that weapons and finishing scenes share. Those about angles and lines are in geometry.h.
namespace HandyFunctions {

// These four reach the object and everything under it, active or not.
void SetAlphaRecursevly(Object& object, float alpha);
// Only the object's own sprite has its order shifted.
void SetSortingLayerRecursively(Object& object, SortingLayer layer, int orderOffset = 0);
void ParticleSystemLoopRecursevly(Object& object, bool loop);
void StopPS(Object& object);

// Does nothing without a source. It sounds even while the effects are muted.
void PlayOneShotWithRandom(SoundSource* source, const Clip& clip, float volume, bool randomPitch);

// Whether the current dummy is held by a weapon other than those of these ids.
bool IsRagdollHangingOnWeapon(std::initializer_list<int> ignore);
// The same, where a hook that stands still and a wheel count only if asked.
bool IsRagdollHangingOnWeapon1(bool includeHook, bool includeWheel);

}  // namespace HandyFunctions
}  // namespace zorvath
