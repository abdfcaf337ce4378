/*
 * Starts and stops the chant once per change of m_on, so repeated calls neither restart the loop
 * nor replay the closing clip.
 */
#include "game/weapons/dungeon/voodoo/vodoo_effect.h"

#include "engine/audio/sound_source.h"

namespace zorvath {

REGISTER_COMPONENT(VodooEffect);

void VodooEffect::On() {
  if (!std::exchange(m_on, true)) Get<SoundSource>().Play();
}

void VodooEffect::Off() {
  if (!std::exchange(m_on, false)) return;
  Get<SoundSource>().Stop();
  Get<SoundSource>().PlayOneShot(m_vodooEnd);
}

}  // namespace zorvath
