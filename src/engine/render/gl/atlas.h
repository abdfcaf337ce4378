#pragma once

#include <memory>
#include <optional>

#include "engine/render/gl/atlas_picture.h"
#include "engine/render/gl/handle.h"

namespace zorvath::gl {

// The one texture into which pictures are packed as frames come to show them, so that a room draws in a few calls.
// It is addressed like a picture, the top row first.
class Atlas {
 public:
  Atlas();
  ~Atlas();

  // Where the picture now lies, or nothing if there is no room left.
  std::optional<PixelRect> Add(const AtlasPicture& picture);
  // Copies a changed area of the picture that lies at `place`.
  void Update(const PixelRect& place, const Picture& picture, const PixelRect& area);
  void Clear();

  GLuint name() const { return m_texture.name(); }
  int side() const { return m_side; }

 private:
  struct Packer;

  // The levels of an area of the picture that lies at `place`.
  void Upload(const PixelRect& place, const PixelRect& area, const AtlasLevels& levels);

  int m_side;
  TextureHandle m_texture;
  std::unique_ptr<Packer> m_packer;
};

}  // namespace zorvath::gl
