#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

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
  // Null when it cannot be had.
  static std::unique_ptr<SoundDevice> OpenSpeakers();
  static std::unique_ptr<SoundDevice> OpenLoopback();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  // Starts what is new, adjusts what goes on, and fades what is no longer listed.
  void Play(std::span<const Voicing> voicings);
  // On the loopback device: mixes the next stretch of interleaved stereo.
  void Render(std::span<float> interleaved);

 private:
  class Channel;

  SoundDevice(ALCdevice_struct* device, ALCcontext_struct* context);
  static std::unique_ptr<SoundDevice> Open(ALCdevice_struct* device, std::vector<int> attributes);
  unsigned BufferOf(const Recording& recording);

  ALCdevice_struct* m_device;
  ALCcontext_struct* m_context;
  unsigned m_lowPass = 0;
  std::map<const Recording*, unsigned> m_buffers;
  std::map<std::uint64_t, std::unique_ptr<Channel>> m_channels;
};

}  // namespace zorvath
