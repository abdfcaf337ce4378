#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/limiter.h"

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace zorvath {

struct Recording;

// What one playing clip should sound like during this frame.
struct Voicing {
  // Stays the same for as long as the clip plays.
  std::uint64_t id;
  const Recording* recording;
  // Seconds into the recording; it matters when the clip is first heard.
  float position;
  float gain;
  // 0 holds the clip where it is.
  float pitch;
  // From 0, clear, to 1, under water.
  float muffle;
  bool loops;
};

// The OpenAL side of sound. It is told every frame what should be heard, and the game never asks it anything.
class SoundDevice {
 public:
  // Null when it cannot be had. Both mix through the loopback device and the limiter.
  static std::unique_ptr<SoundDevice> OpenSpeakers();
  static std::unique_ptr<SoundDevice> OpenLoopback(int sampleRate);
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  // Starts what is new, adjusts what goes on, and fades what is no longer listed.
  void Play(std::span<const Voicing> voicings);
  // Mixes the next stretch of interleaved stereo. The speakers call it from a thread of their own.
  void Render(std::span<float> interleaved);
  int SampleRate() const { return m_sampleRate; }

 private:
  class Channel;

  SoundDevice(ALCdevice_struct* device, ALCcontext_struct* context, int sampleRate);
  unsigned BufferOf(const Recording& recording);

  ALCdevice_struct* m_device;
  ALCcontext_struct* m_context;
  int m_sampleRate;
  Limiter m_limiter;
  // Zero without speakers.
  std::uint32_t m_speakers = 0;
  unsigned m_lowPass = 0;
  std::map<const Recording*, unsigned> m_buffers;
  std::map<std::uint64_t, std::unique_ptr<Channel>> m_channels;
};

}  // namespace zorvath
