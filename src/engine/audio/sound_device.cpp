#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <optional>

#include "engine/audio/clip_library.h"
#include "engine/audio/music_file.h"

namespace zorvath {
namespace {

constexpr float HIGHEST_GAIN = 4;
// What is left at 5 kHz under water.
constexpr float MUFFLED_TREBLE = 0.015f;
// A channel that stopped at once would click. This long lets the mixer ramp it down.
constexpr int FADE_FRAMES = 3;
// A second of music in all, to outlast the loading of a scene.
constexpr std::size_t STREAM_BUFFERS = 8;
constexpr std::size_t STREAM_BUFFER_FRAMES = Recording::SAMPLE_RATE / STREAM_BUFFERS;

void Upload(ALuint buffer, ALenum format, std::span<const std::int16_t> samples) {
  alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), Recording::SAMPLE_RATE);
}

// The drivers print a page of complaints when they find no sound card, and cannot be told not to.
SDL_AudioDeviceID OpenSpeakersQuietly(SDL_AudioSpec wanted) {
  const int errors = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Without a copy of the standard error to bring back, it is left as it is.
  const bool hidden = errors >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
  SDL_AudioDeviceID speakers = 0;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    speakers = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!speakers) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (hidden) dup2(errors, STDERR_FILENO);
  for (int descriptor : {errors, nowhere}) {
    if (descriptor >= 0) close(descriptor);
  }
  return speakers;
}

}  // namespace

// An OpenAL source, for as long as one clip is heard on it.
class SoundDevice::Channel {
 public:
  Channel(ALuint buffer, float position) : m_source(NewSource()) {
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(m_source, AL_SEC_OFFSET, position);
  }

  explicit Channel(const std::filesystem::path& music) : m_music(music), m_source(NewSource()) {
    alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(STREAM_BUFFERS, m_queue.data());
    for (const ALuint buffer : m_queue) Enqueue(buffer);
  }

  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  ~Channel() {
    alDeleteSources(1, &m_source);
    if (m_music) alDeleteBuffers(STREAM_BUFFERS, m_queue.data());
  }

  void Follow(const Voicing& voicing, ALuint lowPass) {
    m_framesUnlisted = 0;
    alSourcef(m_source, AL_GAIN, voicing.gain);
    alFilterf(lowPass, AL_LOWPASS_GAINHF, std::pow(MUFFLED_TREBLE, voicing.muffle));
    alSourcei(m_source, AL_DIRECT_FILTER, static_cast<ALint>(lowPass));
    if (voicing.pitch <= 0) return alSourcePause(m_source);

    alSourcef(m_source, AL_PITCH, voicing.pitch);
    if (m_music) {
      Refill();
    } else {
      alSourcei(m_source, AL_LOOPING, voicing.loops);
    }
    // Stopped music has run dry. A stopped effect has ended, ahead of a game that runs slow.
    const ALint state = Ask(AL_SOURCE_STATE);
    if (state != AL_PLAYING && (state != AL_STOPPED || m_music)) alSourcePlay(m_source);
  }

  // Call it once a frame, after any Follow. Returns whether the channel has fallen silent for good.
  bool FadeIfUnlisted() {
    if (m_framesUnlisted > 0) alSourcef(m_source, AL_GAIN, 0);
    return ++m_framesUnlisted > FADE_FRAMES;
  }

 private:
  static ALuint NewSource() {
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcef(source, AL_MAX_GAIN, HIGHEST_GAIN);
    return source;
  }

  ALint Ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(m_source, property, &value);
    return value;
  }

  void Enqueue(ALuint buffer) {
    std::array<std::int16_t, STREAM_BUFFER_FRAMES * MusicFile::CHANNELS> samples;
    m_music->Read(samples);
    Upload(buffer, AL_FORMAT_STEREO16, samples);
    alSourceQueueBuffers(m_source, 1, &buffer);
  }

  void Refill() {
    for (ALint played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(m_source, 1, &buffer);
      Enqueue(buffer);
    }
  }

  std::optional<MusicFile> m_music;
  ALuint m_source;
  std::array<ALuint, STREAM_BUFFERS> m_queue{};
  int m_framesUnlisted = 0;
};

// The speakers get what the loopback device mixes, through the same last stage as a recording of it.
std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
  constexpr int SAMPLE_RATE = 48000;
  constexpr Uint16 FRAMES_A_CALL = 1024;
  std::unique_ptr<SoundDevice> device = OpenLoopback(SAMPLE_RATE);
  if (!device) return nullptr;
  const auto feed = [](void* self, Uint8* bytes, int size) {
    static_cast<SoundDevice*>(self)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  };
  device->m_speakers = OpenSpeakersQuietly({.freq = SAMPLE_RATE,
                                            .format = AUDIO_F32SYS,
                                            .channels = 2,
                                            .samples = FRAMES_A_CALL,
                                            .callback = feed,
                                            .userdata = device.get()});
  if (!device->m_speakers) return nullptr;
  SDL_PauseAudioDevice(device->m_speakers, 0);
  return device;
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int sampleRate) {
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) return nullptr;
  const std::array attributes{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                              ALC_FREQUENCY, sampleRate,
                              // The last stage limits the mix, a little under full scale.
                              ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, ALC_HRTF_SOFT, ALC_FALSE, 0};
  if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
    return std::unique_ptr<SoundDevice>(new SoundDevice(device, context, sampleRate));
  }
  alcCloseDevice(device);
  return nullptr;
}

SoundDevice::SoundDevice(ALCdevice* device, ALCcontext* context, int sampleRate)
    : m_device(device), m_context(context), m_sampleRate(sampleRate), m_limiter(sampleRate) {
  alcMakeContextCurrent(m_context);
  alGenFilters(1, &m_lowPass);
  alFilteri(m_lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

SoundDevice::~SoundDevice() {
  if (m_speakers) {
    SDL_CloseAudioDevice(m_speakers);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  m_channels.clear();
  for (const auto& [recording, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
  alDeleteFilters(1, &m_lowPass);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(m_context);
  alcCloseDevice(m_device);
}

void SoundDevice::Play(std::span<const Voicing> voicings) {
  for (const Voicing& voicing : voicings) {
    if (!m_channels.contains(voicing.id)) {
      const Recording& recording = *voicing.recording;
      m_channels.emplace(voicing.id, recording.streamed
                                         ? std::make_unique<Channel>(recording.file)
                                         : std::make_unique<Channel>(BufferOf(recording), voicing.position));
    }
    m_channels.at(voicing.id)->Follow(voicing, m_lowPass);
  }
  std::erase_if(m_channels, [](const auto& entry) { return entry.second->FadeIfUnlisted(); });
}

void SoundDevice::Render(std::span<float> interleaved) {
  alcRenderSamplesSOFT(m_device, interleaved.data(), static_cast<ALCsizei>(interleaved.size() / 2));
  m_limiter.Process(interleaved);
}

ALuint SoundDevice::BufferOf(const Recording& recording) {
  ALuint& buffer = m_buffers[&recording];
  if (buffer == 0) {
    alGenBuffers(1, &buffer);
    Upload(buffer, AL_FORMAT_MONO16, recording.samples);
  }
  return buffer;
}

}  // namespace zorvath
