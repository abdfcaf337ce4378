/*
 * Reads expected pictures on a worker thread and hands each over once. Expect only notes the
 * paths; BeforeDraw turns them into entries and wakes the thread, Read carries each entry from
 * waiting to read, and Take removes it. m_mutex guards the entries and the count, while m_changed
 * signals both new work to the thread and a finished reading to Take.
 */
#include "engine/render/picture_loader.h"

#include <algorithm>
#include <utility>

#include "engine/render/sprite_image.h"
#include "engine/render/texture.h"

namespace zorvath {

void PictureLoader::Expect(std::vector<std::string> paths) {
  if (paths == m_paths) return;
  m_paths = std::move(paths);
  m_changedPaths = true;
}

void PictureLoader::BeforeDraw(const std::function<bool(const Texture&)>& held) {
  // Clears the flag as it tests it, so a frame with no new expectations stops here without taking
  // the lock.
  if (!std::exchange(m_changedPaths, false)) return;
  std::vector<Ahead> ahead;
  for (const std::string& path : m_paths) {
    for (std::shared_ptr<Texture>& texture : SpriteImage::TexturesOf(path)) {
      if (!held(*texture)) ahead.push_back({.texture = texture, .file = texture->m_file});
    }
  }
  {
    const std::scoped_lock lock(m_mutex);
    for (Ahead& next : ahead) {
      // The old entry moves over with its stage, so a finished picture is kept and one being read
      // is not started again.
      if (const auto kept = Find(*next.texture); kept != m_ahead.end()) next = std::move(*kept);
    }
    // What is no longer expected goes once the lock is let go.
    std::swap(ahead, m_ahead);
  }
  if (!m_reader.joinable()) m_reader = std::jthread([this](const std::stop_token& stop) { Read(stop); });
  m_changed.notify_all();
}

std::optional<gl::ReadyPicture> PictureLoader::Take(const Texture& texture) {
  std::unique_lock lock(m_mutex);
  auto ahead = Find(texture);
  m_changed.wait(lock, [&] {
    // The wait gives up the lock, so the entry is looked up afresh at each wake. Only the reading
    // stage keeps the caller waiting.
    ahead = Find(texture);
    return ahead == m_ahead.end() || ahead->stage != Stage::reading;
  });
  if (ahead == m_ahead.end()) return std::nullopt;
  // Nothing if it was still waiting, or could not be read: the caller reads it, and says why it cannot.
  std::optional<gl::ReadyPicture> picture = std::move(ahead->picture);
  m_ahead.erase(ahead);
  return picture;
}

int PictureLoader::PicturesRead() const {
  const std::scoped_lock lock(m_mutex);
  return m_picturesRead;
}

bool PictureLoader::Reading() const {
  const std::scoped_lock lock(m_mutex);
  return std::ranges::any_of(m_ahead, [](const Ahead& ahead) { return ahead.stage != Stage::read; });
}

void PictureLoader::Read(const std::stop_token& stop) {
  const auto next = [this] { return std::ranges::find(m_ahead, Stage::waiting, &Ahead::stage); };
  std::unique_lock lock(m_mutex);
  while (m_changed.wait(lock, stop, [&] { return next() != m_ahead.end(); })) {
    const auto ahead = next();
    // Marked under the lock, so that Take waits for this picture instead of removing it as unread.
    ahead->stage = Stage::reading;
    const Texture* texture = ahead->texture.get();
    // Copied before unlocking, because BeforeDraw may swap the entries during the reading and
    // leave the iterator invalid.
    const std::filesystem::path file = ahead->file;
    lock.unlock();
    std::optional<gl::ReadyPicture> picture;
    if (std::optional<Picture> read = ReadPng(file)) picture = gl::MakeReady(*std::move(read));
    lock.lock();
    // Counts a file that could not be read as well.
    ++m_picturesRead;
    // Only the picture being read is at that stage, unless it is no longer expected.
    if (const auto done = Find(*texture); done != m_ahead.end() && done->stage == Stage::reading) {
      done->picture = std::move(picture);
      done->stage = Stage::read;
    }
    m_changed.notify_all();
  }
}

// Compares addresses, not contents. The caller must hold m_mutex for as long as it uses the
// iterator.
std::vector<PictureLoader::Ahead>::iterator PictureLoader::Find(const Texture& texture) {
  return std::ranges::find(m_ahead, &texture, [](const Ahead& ahead) { return ahead.texture.get(); });
}

}  // namespace zorvath
