/*
 * Eases the wind's volume toward its target each frame, and runs the loop only while it can be
 * heard.
 */
#include "game/desert/desert_sounds.h"

#include "engine/audio/sound_source.h"

namespace zorvath {
namespace {

// Shares of the remaining change in a second.
constexpr float UP_SPEED = 5, FADE_SPEED = 20;
constexpr float QUIETEST_WIND = 0.05f;

}  // namespace

REGISTER_COMPONENT(DesertSounds);

void DesertSounds::Update() {
  const float rate = m_currentVolumeWind > m_targetVolume ? FADE_SPEED : UP_SPEED;
  // In a frame of 0.02 s the volume covers 10% of the gap when rising and 40% when falling.
  m_currentVolumeWind = Lerp(m_currentVolumeWind, m_targetVolume, rate * Time::Delta());
  Get<SoundSource>().SetVolume(m_currentVolumeWind);
  SetActiveIdleWind(m_currentVolumeWind > QUIETEST_WIND);
}

void DesertSounds::SetActiveIdleWind(bool on) {
  // Acts only on a change, so the call in each Update doesn't start the loop anew.
  if (std::exchange(m_idleWindPlay, on) == on) return;
  on ? Get<SoundSource>().Play() : Get<SoundSource>().Stop();
}

}  // namespace zorvath
