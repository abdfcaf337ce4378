/*
 * Starts and stops the room's gravity streaks and drone, turned to match the pull.
 */
#include "game/weapons/environment/gravity/gravity_effect.h"

#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"

namespace zorvath {

REGISTER_COMPONENT(GravityEffect);

void GravityEffect::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_gravityEnd); }

void GravityEffect::On(int direction) {
  m_inGravityEffect = true;
  // Direction 1 gives -90 degrees, which points right.
  object().SetAngle(-90.f * static_cast<float>(direction));
  Get<SoundSource>().Play();
  Get<Particles>().Play();
}

void GravityEffect::Off() {
  // A selector's reset calls Off even when nothing is playing; the closing clip must not sound
  // then.
  if (!std::exchange(m_inGravityEffect, false)) return;
  Get<Particles>().Stop();
  Get<SoundSource>().Stop();
  Get<SoundSource>().PlayOneShot(m_gravityEnd);
}

}  // namespace zorvath
