/*
 * Turns a weapon id into a clip name, 7 becoming ANNOUNCER_7, and plays it once.
 */
#include "game/fatalities/fatality_name.h"

#include "engine/audio/sound_source.h"

namespace zorvath {

REGISTER_COMPONENT(FatalityName);

void FatalityName::PlayFatalityName(int weaponType) {
  instance().Get<SoundSource>().PlayOneShot(Clip::WithId(Format("ANNOUNCER_{}", weaponType)));
}

}  // namespace zorvath
