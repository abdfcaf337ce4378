#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite_image.h"

namespace zorvath {

// Shows an image with its pivot at the object. Fields: `image`, `flipX`, `flipY`, `size`, `tiled`, and a drawable's.
class Sprite : public Drawable {
 public:
  const SpriteImage& GetImage() const { return m_image; }
  void SetImage(SpriteImage image) { m_image = std::move(image); }

  // Mirrors the picture about its pivot, and leaves colliders and children alone.
  bool FlipX() const { return m_flipX; }
  bool FlipY() const { return m_flipY; }
  void SetFlipX(bool flip) { m_flipX = flip; }
  void SetFlipY(bool flip) { m_flipY = flip; }

  // In local units; the image's own until it is set. The image then stretches about its pivot, a nine-slice keeping
  // its borders, or repeats if the sprite is `tiled`.
  Vec2 Size() const { return m_size == Vec2(0) && !m_sized ? m_image.Size() : m_size; }
  void SetSize(Vec2 size) {
    m_size = size;
    m_sized = true;
  }

  // The box round the picture in the world.
  Rect Bounds() const;

  void Declare(Fields& fields) override;
  void Draw(Batch& batch) const override;

 private:
  Rect Box() const;
  Affine Flip() const;

  SpriteImage m_image;
  Vec2 m_size{0, 0};
  bool m_sized = false;  // tells a size of zero from none
  bool m_tiled = false;
  bool m_flipX = false;
  bool m_flipY = false;
};

}  // namespace zorvath
