/*
 * Looks up baked sounds by name or by capital id, and reads their recordings on first use. The
 * constructor takes the list from index.txt; Open and OpenAny find an entry through Get, then one
 * variant is loaded and kept in m_recordings. The lookup maps and the recording keys all rest on
 * the addresses of the entries in m_sounds, so that vector must not change after construction.
 */
#include "engine/audio/clip_library.h"

#include <SDL2/SDL_audio.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>

#include "engine/audio/music_file.h"
#include "engine/core/error.h"
#include "engine/core/random.h"

namespace zorvath {
namespace {

float SecondsIn(std::size_t frames) { return static_cast<float>(frames) / Recording::SAMPLE_RATE; }

Recording ReadMusic(const std::filesystem::path& file) { return {file, true, SecondsIn(MusicFile(file).Frames()), {}}; }

Recording ReadEffect(const std::filesystem::path& file) {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) Fail("cannot read {}: {}", file.string(), SDL_GetError());
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
  // Copied as they stand, without zeroing the vector first: the loader's memory holds 16-bit samples.
  const auto* first = reinterpret_cast<const std::int16_t*>(bytes);
  std::vector<std::int16_t> samples(first, first + size / sizeof(std::int16_t));
  if (samples.empty()) Fail("{} is empty", file.string());
  return {file, false, SecondsIn(samples.size()), std::move(samples)};
}

}  // namespace

// Without a '#', find gives npos and adding 1 wraps it to 0, so the whole name is tested:
// "theme.abc" has small letters and gives nothing, while "gun.sounds.yaml#SHOT" gives "SHOT".
std::string_view ClipLibrary::Sound::Id() const {
  const std::string_view own = std::string_view(name).substr(name.find('#') + 1);
  return std::ranges::any_of(own, [](unsigned char letter) { return std::islower(letter); }) ? "" : own;
}

ClipLibrary::ClipLibrary(std::filesystem::path folder) : m_folder(std::move(folder)) {
  std::ifstream index(m_folder / "index.txt");
  std::string name, kind;
  for (int variants = 0; index >> name >> kind >> variants;) {
    m_sounds.push_back({name, kind == "music", kind != "once", variants});
  }
  // A second pass, because push_back may move the entries while both maps hold pointers and views
  // into them. Of equal names or ids, the first is kept.
  for (const Sound& sound : m_sounds) {
    m_byName.emplace(sound.name, &sound);
    if (!sound.Id().empty()) m_byId.emplace(sound.Id(), &sound);
  }
}

const ClipLibrary::Sound* ClipLibrary::Find(std::string_view name) const {
  const auto found = m_byName.find(name);
  return found == m_byName.end() ? nullptr : found->second;
}

const ClipLibrary::Sound* ClipLibrary::FindId(std::string_view id) const {
  const auto found = m_byId.find(id);
  return found == m_byId.end() ? nullptr : found->second;
}

const Recording& ClipLibrary::Open(std::string_view name, int variant) {
  const Sound& sound = Get(name);
  const std::pair key(&sound, variant);
  if (const auto known = m_recordings.find(key); known != m_recordings.end()) return known->second;

  // Variant 2 of the effect "gun.sounds.yaml#shot" is gun.sounds.yaml/shot/2.wav under m_folder.
  std::string folder = sound.name;
  std::ranges::replace(folder, '#', '/');
  const std::filesystem::path file = m_folder / folder / Format("{}.{}", variant, sound.isMusic ? "ogg" : "wav");
  // A read that throws stores nothing, so the next call tries again. Map entries stay put, which
  // keeps earlier references good.
  return m_recordings.emplace(key, sound.isMusic ? ReadMusic(file) : ReadEffect(file)).first->second;
}

const Recording& ClipLibrary::OpenAny(std::string_view name) {
  const int variants = Get(name).variants;
  return Open(name, variants > 1 ? Random::Effects().Int(0, variants - 1) : 0);
}

const ClipLibrary::Sound& ClipLibrary::Get(std::string_view name) const {
  const Sound* sound = Find(name);
  if (!sound) Fail("there is no sound {}", name);
  return *sound;
}

}  // namespace zorvath
