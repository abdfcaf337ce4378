/*
 * Decides whether a table row may sound now, and if so plays it through the weapon sound clips and
 * restarts its timer.
 */
#include "game/core/sound/sound_entry.h"

#include "game/core/sound/sound_manager.h"

namespace zorvath {

bool SoundEntry::operator()(Ref<SoundSource> source, float volume) const {
  WeaponSound* sounds = WeaponSound::TryInstance();
  if (!source && fallback == OR_ON_MANAGER) source = SoundManager::OwnSource();
  // A refused call leaves the timer alone, so rapid calls cannot postpone the next sound. With
  // NO_LIMIT, -1, even zero elapsed seconds pass.
  if (!sounds || !source || SoundManager::muteSFX() || sounds->SecondsSince(timer) <= interval) return false;

  sounds->RestartTimer(timer);
  source->RandomizePitch(pitchSpread);
  source->PlayOneShot(WeaponSound::GetAudioClipByEnum(type), volume);
  return true;
}

bool DummySoundEntry::operator()(float volume) const { return entry(SoundManager::RagdollSource(), volume); }

}  // namespace zorvath
