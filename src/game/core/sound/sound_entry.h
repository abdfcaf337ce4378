#pragma once

#include "engine/audio/sound_source.h"
#include "game/core/sound/weapon_sound_type.h"

namespace zorvath {

// A row in the tables of `SoundManager` and `WeaponSound`, called like a function: `WeaponSound::PlaySaw(source, 1)`.
// It plays its sound once, at a random pitch, unless the effects are muted or it has played too recently.
struct SoundEntry {
  static constexpr float NO_LIMIT = -1;
  // What to do without a source.
  enum Fallback { OR_ON_MANAGER, OR_NOT_AT_ALL };

  // Returns whether it played.
  bool operator()(Ref<SoundSource> source, float volume = 1) const;

  WeaponSoundType type;
  // It stays silent until more than this many scaled seconds have passed on its timer.
  float interval = NO_LIMIT;
  Fallback fallback = OR_ON_MANAGER;
  // Entries that name the same id here share a timer.
  WeaponSoundType timer = type;
  float pitchSpread = 0.1f;
};

// An entry that plays on the dummy's main source: `SoundManager::PlayTornLimb(1)`.
struct DummySoundEntry {
  bool operator()(float volume = 1) const;

  SoundEntry entry;
};

}  // namespace zorvath
