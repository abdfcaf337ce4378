#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorvath {

// One variant of a clip. An effect is held whole, in mono; music is streamed from its file, in stereo.
struct Recording {
  static constexpr int SAMPLE_RATE = 44100;

  std::filesystem::path file;
  bool streamed = false;
  float seconds = 0;
  std::vector<std::int16_t> samples;
};

// The sounds that the bake has made. A file is read when it is first played.
class ClipLibrary {
 public:
  struct Sound {
    std::string name;
    bool isMusic = false;
    bool isLoop = false;
    int variants = 1;

    // The part of the name after '#' if that is in capitals, or else nothing.
    std::string_view Id() const;
  };

  explicit ClipLibrary(std::filesystem::path folder);

  const std::vector<Sound>& Sounds() const { return m_sounds; }
  // Null when there is none.
  const Sound* Find(std::string_view name) const;
  const Sound* FindId(std::string_view id) const;
  // These throw when there is no such sound, or its file is damaged.
  const Recording& Open(std::string_view name, int variant);
  const Recording& OpenAny(std::string_view name);

 private:
  const Sound& Get(std::string_view name) const;

  std::filesystem::path m_folder;
  std::vector<Sound> m_sounds;
  std::map<std::string_view, const Sound*> m_byName, m_byId;
  std::map<std::pair<const Sound*, int>, Recording> m_recordings;
};

}  // namespace zorvath
