#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/single.h"
#include "engine/render/gl/atlas_picture.h"

namespace zorvath {

class Texture;

// Reads ahead, on a thread of its own, the pictures of drawings that are about to be shown for the first time, and
// makes them ready for the atlas, so that the frame that shows them only hands them to the driver. It reads nothing
// while no frame is drawn, and keeps a picture only until the driver takes it or it is no longer expected. Its end
// waits for the picture being read.
class PictureLoader : public Single<PictureLoader> {
 public:
  // These drawings, such as "effects/blast.svg", and those in these content folders, such as
  // "fatalities/lab/stakality", may be shown soon; they are read in this order. Replaces what was expected before; a
  // picture already read for a drawing that is still expected is kept.
  void Expect(std::vector<std::string> paths);
  // On the game's thread, before a frame is drawn. `held` tells a texture that the driver already has.
  void BeforeDraw(const std::function<bool(const Texture&)>& held);
  // The texture's picture if it was expected: at once if it has been read, after the reading if it is being read.
  // Nothing if it was not, or not yet, being read: it is then no longer expected, and is for the caller to read.
  std::optional<gl::ReadyPicture> Take(const Texture& texture);

  // How many pictures the thread has read.
  int PicturesRead() const;
  // Whether an expected picture is still to be read, or being read.
  bool Reading() const;

 private:
  enum class Stage { waiting, reading, read };
  struct Ahead {
    std::shared_ptr<const Texture> texture;
    std::filesystem::path file;
    Stage stage = Stage::waiting;
    std::optional<gl::ReadyPicture> picture;
  };

  void Read(const std::stop_token& stop);
  std::vector<Ahead>::iterator Find(const Texture& texture);

  // Only the game's thread touches these two.
  std::vector<std::string> m_paths;
  bool m_changedPaths = false;

  mutable std::mutex m_mutex;
  std::condition_variable_any m_changed;
  std::vector<Ahead> m_ahead;
  int m_picturesRead = 0;
  // Last, so that it stops before the rest goes.
  std::jthread m_reader;
};

}  // namespace zorvath
