/*
 * Plays finishing sounds by turning an enum value into a clip id and sending the clip to a source
 * tuned for it. One-shots and loops share the same path, and differ only in the last call.
 */
#include "game/core/sound/fatality_sound.h"

namespace zorvath {

REGISTER_COMPONENT(FatalitySound);

void FatalitySound::PlayFatalitySound(FatalitySoundType type, Ref<SoundSource> source, float volume, bool isRandomPitch,
                                      float defaultPitch) {
  if (const FatalitySound* sounds = TryInstance()) {
    sounds->Tuned(source, isRandomPitch, defaultPitch).PlayOneShot(GetAudioClipByEnum(type), volume);
  }
}

void FatalitySound::SetIdleSound(Ref<SoundSource> source, FatalitySoundType type, float volume, bool isRandomPitch,
                                 float defaultPitch) {
  if (const FatalitySound* sounds = TryInstance()) {
    sounds->Tuned(source, isRandomPitch, defaultPitch).PlayLoop(GetAudioClipByEnum(type), volume);
  }
}

void FatalitySound::BuildingMode() {
  if (const FatalitySound* sounds = TryInstance()) sounds->Get<SoundSource>().Stop();
}

// The enumerator's name is the clip's id, so renaming one changes which clip is looked up.
Clip FatalitySound::GetAudioClipByEnum(FatalitySoundType type) { return Clip::WithId(EnumName(type)); }

// Falls back to this object's own source, and sets the pitch on every call so that the last
// sound's pitch does not carry over.
SoundSource& FatalitySound::Tuned(Ref<SoundSource> source, bool isRandomPitch, float defaultPitch) const {
  SoundSource& tuned = source ? *source : Get<SoundSource>();
  tuned.SetPitch(defaultPitch);
  if (isRandomPitch) tuned.RandomizePitch();
  return tuned;
}

}  // namespace zorvath
