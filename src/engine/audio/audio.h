#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/clip_library.h"
#include "engine/audio/sound_source.h"
#include "engine/core/single.h"

namespace zorvath {

class ClipLibrary;
class SoundDevice;
struct Voicing;

float DecibelToLinear(float decibels);
// 0 gives -144.
float LinearToDecibel(float linear);

// The mixer's settings. Volumes are in dB, and a pitch of 0 holds the sounds where they are.
struct Mixer {
  // At this volume and below, nothing is heard.
  static constexpr float SILENCE = -80;

  float masterVolume = 0, musicVolume = 0, effectsVolume = 0;
  float musicPitch = 1, effectsPitch = 1;
  bool muted = false;
  bool underwater = false;
};

// Keeps every playing clip, and has the loudest of them heard. What plays follows from clip lengths, pitches and the
// frame clock alone, so the game is the same with a device and without.
class Audio : public Single<Audio> {
 public:
  static constexpr std::size_t MOST_HEARD = 32;

  // Silent until a device is opened.
  explicit Audio(const std::filesystem::path& bakedFolder);
  ~Audio();

  // Without speakers it warns once, and stays silent.
  void OpenSpeakers();
  // For tests and recordings: mixes into memory, at this rate. After each frame, RenderFrame gives that frame's
  // interleaved stereo.
  void OpenLoopback(int sampleRate = Recording::SAMPLE_RATE);
  std::vector<float> RenderFrame();

  // The last stage of a frame.
  void Update();

  Mixer& mixer() { return m_mixer; }
  ClipLibrary& Library() { return *m_library; }
  int ClipsStarted() const { return m_clipsStarted; }

 private:
  friend class SoundSource;

  // A one-shot keeps the pitch that it began with, so that the next one does not bend its tail.
  struct OneShot {
    float volume, pitch;
  };
  struct Voice {
    std::uint64_t id;
    Ref<SoundSource> source;
    const Recording* recording;
    std::optional<OneShot> oneShot;
    float delay;
    float position = 0;
  };

  void Start(SoundSource& source, const Clip& clip, std::optional<OneShot> oneShot, float delay);
  void Stop(const SoundSource& source, bool oneShotsToo);
  bool IsPlaying(const SoundSource& source) const;
  Voicing VoicingOf(const Voice& voice) const;
  std::vector<Voicing> Loudest() const;
  void Advance(Voice& voice) const;

  Mixer m_mixer;
  float m_muffle = 0;
  // From 0 to 1, while a voice speaks.
  float m_ducking = 0;
  std::unique_ptr<ClipLibrary> m_library;
  std::unique_ptr<SoundDevice> m_device;
  std::vector<Voice> m_voices;
  int m_clipsStarted = 0;
};

}  // namespace zorvath
