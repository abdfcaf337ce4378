#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_library.h"
#include "engine/audio/sound_device.h"

namespace zorvath {
namespace {

// At the greatest volumes one clip stays under full scale; the limiter before the speakers holds the sum of several.
constexpr float HEADROOM = 0.5f;
// The menu's music carries the menus and the building alone, so the music is mixed up by this much; the tracks that
// play under the weapons are made as much quieter.
constexpr float MUSIC_LIFT_DECIBELS = 5;
constexpr float MUFFLE_SECONDS = 0.05f;
// How far the room and its music sink while a voice speaks, and how fast they go and come back.
constexpr float DUCKING_DECIBELS = -10;
constexpr float DUCKING_SECONDS = 0.08f, UNDUCKING_SECONDS = 0.4f;
// Below it a clip would be an inaudible rumble.
constexpr float LOWEST_PITCH = 0.02f;

float GainOf(float decibels) { return decibels <= Mixer::SILENCE ? 0 : DecibelToLinear(decibels); }

// Music comes first. An effect that does not loop dies away, so it counts for less as it goes on.
float Importance(const Voicing& voicing) {
  if (voicing.recording->streamed) return INFINITY;
  return voicing.gain * (voicing.loops ? 1 : 1 - voicing.position / voicing.recording->seconds);
}

}  // namespace

float DecibelToLinear(float decibels) { return std::pow(10.f, decibels / 20); }

float LinearToDecibel(float linear) { return linear > 0 ? 20 * std::log10(linear) : -144; }

Audio::Audio(const std::filesystem::path& bakedFolder)
    : m_library(std::make_unique<ClipLibrary>(bakedFolder / "sounds")) {}

Audio::~Audio() = default;

// The old device goes first: it leaves no context current.
void Audio::OpenSpeakers() {
  m_device.reset();
  m_device = SoundDevice::OpenSpeakers();
  if (!m_device) Log::Warning("There is no sound device, so the game runs silent.");
}

void Audio::OpenLoopback(int sampleRate) {
  m_device.reset();
  m_device = SoundDevice::OpenLoopback(sampleRate);
  if (!m_device) Fail("OpenAL has no loopback device");
}

std::vector<float> Audio::RenderFrame() {
  const int sampleRate = m_device ? m_device->SampleRate() : Recording::SAMPLE_RATE;
  std::vector<float> interleaved(2 * static_cast<std::size_t>(sampleRate / Time::FRAME_RATE));
  if (m_device) m_device->Render(interleaved);
  return interleaved;
}

void Audio::Update() {
  m_muffle = MoveTowards(m_muffle, m_mixer.underwater ? 1.f : 0.f, Time::FRAME / MUFFLE_SECONDS);
  std::erase_if(m_voices, [](const Voice& voice) { return !voice.source; });
  const bool speaks = std::ranges::any_of(
      m_voices, [](const Voice& voice) { return voice.delay <= 0 && voice.source->Group() == SoundGroup::voice; });
  m_ducking = MoveTowards(m_ducking, speaks ? 1.f : 0.f, Time::FRAME / (speaks ? DUCKING_SECONDS : UNDUCKING_SECONDS));
  if (m_device) m_device->Play(Loudest());
  for (Voice& voice : m_voices) Advance(voice);
  std::erase_if(m_voices, [](const Voice& voice) { return voice.position >= voice.recording->seconds; });
}

void Audio::Start(SoundSource& source, const Clip& clip, std::optional<OneShot> oneShot, float delay) {
  const Recording& recording = m_library->OpenAny(clip.Name());
  m_voices.push_back({static_cast<std::uint64_t>(++m_clipsStarted), source, &recording, oneShot, delay});
}

void Audio::Stop(const SoundSource& source, bool oneShotsToo) {
  std::erase_if(m_voices,
                [&](const Voice& voice) { return voice.source == &source && (oneShotsToo || !voice.oneShot); });
}

bool Audio::IsPlaying(const SoundSource& source) const {
  return std::ranges::any_of(m_voices, [&](const Voice& voice) { return voice.source == &source; });
}

Voicing Audio::VoicingOf(const Voice& voice) const {
  const SoundSource& source = *voice.source;
  const bool isMusic = source.Group() == SoundGroup::music;
  const bool isInRoom = source.Group() != SoundGroup::interface;
  const bool makesWay = isInRoom && source.Group() != SoundGroup::voice;

  float gain = m_mixer.muted ? 0 : HEADROOM * GainOf(m_mixer.masterVolume);
  gain *= isMusic ? GainOf(m_mixer.musicVolume) * DecibelToLinear(MUSIC_LIFT_DECIBELS) : GainOf(m_mixer.effectsVolume);
  if (makesWay) gain *= DecibelToLinear(DUCKING_DECIBELS * m_ducking);
  gain *= Clamp01(source.Volume()) * (voice.oneShot ? voice.oneShot->volume : 1);
  float pitch = voice.oneShot ? voice.oneShot->pitch : source.Pitch();
  if (isInRoom) pitch *= isMusic ? m_mixer.musicPitch : m_mixer.effectsPitch;

  return {.id = voice.id,
          .recording = voice.recording,
          .position = voice.position,
          .gain = gain > 0 ? gain : 0,
          .pitch = pitch >= LOWEST_PITCH ? pitch : 0,
          .muffle = isInRoom ? m_muffle : 0,
          .loops = !voice.oneShot && source.Loops()};
}

std::vector<Voicing> Audio::Loudest() const {
  std::vector<Voicing> heard;
  for (const Voice& voice : m_voices) {
    if (voice.delay <= 0) heard.push_back(VoicingOf(voice));
  }
  if (heard.size() > MOST_HEARD) {
    std::ranges::stable_sort(heard, std::greater(), Importance);
    heard.resize(MOST_HEARD);
  }
  return heard;
}

void Audio::Advance(Voice& voice) const {
  if (voice.delay > 0) {
    voice.delay -= Time::FRAME;
    return;
  }
  const Voicing voicing = VoicingOf(voice);
  voice.position += Time::FRAME * voicing.pitch;
  if (voicing.loops) voice.position = std::fmod(voice.position, voice.recording->seconds);
}

}  // namespace zorvath
