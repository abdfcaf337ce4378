/*
 * Wraps a vorbisfile decoder, which Read draws on from wherever the last call stopped.
 */
#include "engine/audio/music_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/core/error.h"

namespace zorvath {

MusicFile::MusicFile(const std::filesystem::path& file) : m_decoder(std::make_unique<OggVorbis_File>()) {
  if (ov_fopen(file.c_str(), m_decoder.get()) != 0) Fail("cannot read {}", file.string());
}

// Defined here because the unique_ptr needs the full OggVorbis_File to delete it. Before that,
// ov_clear closes the file and frees the decoder's own memory.
MusicFile::~MusicFile() { ov_clear(m_decoder.get()); }

std::size_t MusicFile::Frames() const { return static_cast<std::size_t>(ov_pcm_total(m_decoder.get(), -1)); }

void MusicFile::Read(std::span<std::int16_t> interleaved) {
  constexpr bool IS_BIG_ENDIAN = std::endian::native == std::endian::big;
  constexpr int SAMPLE_SIZE = sizeof(std::int16_t);
  // ov_read may give less than was asked, so the span shrinks until it is full. One rewind is
  // allowed a call, so a file that yields nothing cannot loop forever.
  for (bool rewound = false; !interleaved.empty();) {
    const long bytes = ov_read(m_decoder.get(), reinterpret_cast<char*>(interleaved.data()),
                               static_cast<int>(interleaved.size_bytes()), IS_BIG_ENDIAN, SAMPLE_SIZE, true, nullptr);
    if (bytes > 0) {
      interleaved = interleaved.subspan(static_cast<std::size_t>(bytes) / SAMPLE_SIZE);
    } else if (std::exchange(rewound, true) || ov_raw_seek(m_decoder.get(), 0) != 0) {
      break;
    }
  }
  std::ranges::fill(interleaved, 0);
}

}  // namespace zorvath
