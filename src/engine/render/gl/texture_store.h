#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/render/gl/atlas.h"
#include "engine/render/gl/handle.h"

namespace zorvath {
class Texture;
}

namespace zorvath::gl {

// Keeps the driver's copies of textures: in the atlas where that will do, otherwise on their own.
class TextureStore {
 public:
  // The texture's place in the atlas; nothing if it is a render target, is too large or finds no room.
  std::optional<PixelRect> Packed(Texture& texture);
  // Whether the driver has a copy of the texture, in the atlas or alone.
  bool Holds(const Texture& texture) const;
  // Whether the texture lies in the atlas with no pixel that lets light through, as it was packed.
  bool IsOpaque(Texture& texture);
  // A driver texture that holds this one alone, the bottom row first.
  GLuint Alone(Texture& texture);
  // Frees the copies that nothing has drawn for a while, and empties the atlas if it has overflowed.
  void Tidy();

  const Atlas& atlas() const { return m_atlas; }

 private:
  struct Copies {
    std::optional<PixelRect> packed;
    TextureHandle alone;
    bool unpackable = false;
    bool opaque = false;
    int idleFrames = 0;
  };

  // The texture's pixels, made ready for the atlas by the picture loader if it read them ahead.
  static ReadyPicture Ready(Texture& texture);
  Copies& UpToDate(Texture& texture);

  Atlas m_atlas;
  bool m_overflowed = false;
  std::map<std::weak_ptr<Texture>, Copies, std::owner_less<>> m_copies;
};

}  // namespace zorvath::gl
