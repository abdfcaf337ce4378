#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/sprite_image.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

namespace zorvath {

// Draws each glyph when it is first shown, and keeps it. Sizes come in steps, so that a text that grows or shrinks
// needs only a few pictures, and none is ever shown much smaller than it was drawn.
class GlyphAtlas {
 public:
  static GlyphAtlas& instance();

  // For a font size in screen pixels. `outline` fattens the glyph on every side, by a share of that size.
  // The picture is white, and measured in font sizes round the glyph's origin; a glyph without ink has none. It is
  // kept where it is for good, so a text may keep a pointer to it.
  const SpriteImage& Get(GlyphId glyph, float screenSize, float outline);
  // The same if it is drawn already, and otherwise none.
  const SpriteImage* Find(GlyphId glyph, float screenSize, float outline) const;

 private:
  using Key = std::tuple<GlyphId, int, float>;
  static Key KeyOf(GlyphId glyph, float screenSize, float outline);
  SpriteImage Draw(GlyphId glyph, float size, float outline);
  PixelRect Allot(int width, int height);

  std::map<Key, SpriteImage> m_pictures;
  // The page being filled, row by row. Full pages live on in their glyphs.
  std::shared_ptr<Texture> m_page;
  PixelRect m_row;
};

}  // namespace zorvath
