#pragma once

#include <memory>
#include <optional>

#include "engine/render/gl/handle.h"
#include "engine/render/picture.h"

namespace zorvath::gl {

// The one texture into which pictures are packed as frames come to show them, so that a room draws in a few calls.
// It is addressed like a picture, the top row first.
class Atlas {
 public:
  Atlas();
  ~Atlas();

  // Whether a picture is small enough to be worth its room.
  static bool Suits(const Picture& picture);

  // Where the picture now lies, or nothing if there is no room left.
  std::optional<PixelRect> Add(const Picture& picture);
  // Copies a changed area of the picture that lies at `place`.
  void Update(const PixelRect& place, const Picture& picture, const PixelRect& area);
  void Clear();

  GLuint name() const { return m_texture.name(); }
  int side() const { return m_side; }

 private:
  struct Packer;

  int m_side;
  TextureHandle m_texture;
  std::unique_ptr<Packer> m_packer;
};

}  // namespace zorvath::gl
