#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace zorvath {

// Decodes a stereo Ogg Vorbis file piece by piece, and round again from its end.
class MusicFile {
 public:
  static constexpr int CHANNELS = 2;

  // Throws when the file cannot be read.
  explicit MusicFile(const std::filesystem::path& file);
  ~MusicFile();

  std::size_t Frames() const;
  // Damage in the file gives silence.
  void Read(std::span<std::int16_t> interleaved);

 private:
  std::unique_ptr<OggVorbis_File> m_decoder;
};

}  // namespace zorvath
