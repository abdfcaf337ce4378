/*
 * Passes each request to the shared Audio together with the source itself, and holds only the
 * settings.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio.h"

namespace zorvath {

REGISTER_COMPONENT(SoundSource);

void SoundSource::Play(float delay) {
  // This comes before the check, so Play with an empty clip or on an inactive source still ends
  // the old sound. One-shots play on.
  Audio::instance().Stop(*this, false);
  if (CanPlay(m_clip)) Audio::instance().Start(*this, m_clip, std::nullopt, delay);
}

void SoundSource::PlayLoop(Clip clip, float volume) {
  // Play reads m_clip, so the clip has to be set first.
  SetClip(std::move(clip));
  SetLoop(true);
  SetVolume(volume);
  Play();
}

void SoundSource::PlayOneShot(const Clip& clip, float volume) {
  if (CanPlay(clip)) Audio::instance().Start(*this, clip, Audio::OneShot{volume, m_pitch}, 0);
}

void SoundSource::Stop() { Audio::instance().Stop(*this, true); }

bool SoundSource::IsPlaying() const { return Audio::instance().IsPlaying(*this); }

void SoundSource::Declare(Fields& fields) {
  fields.Add("clip", m_clip);
  fields.Add("volume", m_volume);
  fields.Add("pitch", m_pitch);
  fields.Add("loop", m_loop);
  fields.Add("autoplay", m_autoplay);
  fields.Add("group", m_group);
  DECLARE_ACTIONS(fields, &SoundSource::PlaySound);
}

void SoundSource::OnActivate() {
  if (m_autoplay) Play();
}

}  // namespace zorvath
