#pragma once

#include "engine/audio/sound_source.h"
#include "game/core/sound/fatality_sound_type.h"

namespace zorvath {

// Plays the sounds of the finishing scenes by id, without a rate limit. A call without a source plays on this
// object's own; while there is no such object, a call does nothing.
class FatalitySound : public Component, public Single<FatalitySound> {
 public:
  static void PlayFatalitySound(FatalitySoundType type, Ref<SoundSource> source = nullptr, float volume = 1,
                                bool isRandomPitch = true, float defaultPitch = 1);
  // Starts a loop.
  static void SetIdleSound(Ref<SoundSource> source, FatalitySoundType type, float volume = 1, bool isRandomPitch = true,
                           float defaultPitch = 1);
  // Silences this object's own source; a scene's sources end with the scene.
  static void BuildingMode();

  // An id that no recipe serves is a counted error, and gives no clip.
  static Clip GetAudioClipByEnum(FatalitySoundType type);

 private:
  SoundSource& Tuned(Ref<SoundSource> source, bool isRandomPitch, float defaultPitch) const;
};

}  // namespace zorvath
