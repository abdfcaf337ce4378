#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace zorvath {

// Which of the mixer's settings apply. The interface shares the effects' volume, but is neither slowed nor muffled.
// A `voice` is heard as an effect, and while one speaks the effects and the music make way for it.
enum class SoundGroup { effects, music, interface, voice };

// Plays a clip of its own, once or as a loop, and any number of one-shots over it. All of them end when the source is
// deactivated or destroyed, and none starts while it is inactive.
//
//   SoundSource: {}
//   SoundSource: {clip: saw.sounds.yaml#spin, loop: true, autoplay: true, volume: 0.5, pitch: 1, group: effects}
class SoundSource : public Component {
 public:
  // Starts the source's own clip afresh, after `delay` real seconds.
  void Play(float delay = 0);
  // Makes `clip` the source's own, and starts it as a loop.
  void PlayLoop(Clip clip, float volume = 1);
  // At the source's present pitch; `volume` scales the source's, and may be above 1. An empty clip plays nothing.
  void PlayOneShot(const Clip& clip, float volume = 1);
  // One-shots too.
  void Stop();
  // Also while a start is delayed, and while only a one-shot sounds.
  bool IsPlaying() const;

  const Clip& GetClip() const { return m_clip; }
  // It is heard from the next Play on.
  void SetClip(Clip clip) { m_clip = std::move(clip); }
  // From 0 to 1.
  float Volume() const { return m_volume; }
  void SetVolume(float volume) { m_volume = Clamp01(volume); }
  float Pitch() const { return m_pitch; }
  void SetPitch(float pitch) { m_pitch = pitch; }
  // Sets a pitch within `spread` of 1, so that a repeated sound does not tire the ear.
  void RandomizePitch(float spread = 0.1f) { m_pitch = Random::Effects().Range(1 - spread, 1 + spread); }
  bool Loops() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }
  SoundGroup Group() const { return m_group; }

  // Also declares an action for animation events: `PlaySound(gun.sounds.yaml#reload)`.
  void Declare(Fields& fields) override;
  void OnActivate() override;
  void OnDeactivate() override { Stop(); }

 private:
  bool CanPlay(const Clip& clip) const { return clip && IsEnabled() && object().IsActive(); }
  void PlaySound(const Clip& clip) { PlayOneShot(clip); }

  Clip m_clip;
  float m_volume = 1;
  float m_pitch = 1;
  bool m_loop = false;
  // Plays whenever the source is activated.
  bool m_autoplay = false;
  SoundGroup m_group = SoundGroup::effects;
};

}  // namespace zorvath
