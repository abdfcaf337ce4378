#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/text/text_layout.h"

namespace zorvath {

class Batch;
class SpriteImage;
class Fields;

// What the text on a canvas and the text in the world share: a string, its style, and its layout, which is only worked
// out when somebody looks. Its fields are `text`, `fontSize`, `minFontSize`, `outline` (a share of the font
// size; 0 for none), `outlineColor`, `align`, `verticalAlign` and `wrap`.
class TextBlock {
 public:
  const std::string& GetText() const { return m_text; }
  void SetText(std::string text) { m_text = std::move(text); }
  void SetFontSize(float pixels) { m_format.size = pixels; }
  // For a text in another language than the player's, such as a language's own name.
  void SetLanguage(std::string tag) { m_format.language = std::move(tag); }

  // Tells how large the text came out, whether it fits its box and whether the fonts had every character.
  const TextLayout& Shaped() const;

 protected:
  ~TextBlock() = default;

  void DeclareText(Fields& fields);
  // In pixels; 0 leaves an axis unbounded.
  virtual Vec2 TextBox() const = 0;
  // The frame carries pixels round the middle of the box into the world. The outline fades with the colour.
  void DrawText(Batch& batch, const Affine& frame, Color color) const;

 private:
  // The glyphs' pictures at one screen size and outline: most texts are drawn at the same size look after look.
  struct Pictures {
    float screenSize = 0, outline = -1;
    std::vector<const SpriteImage*> glyphs;
  };
  struct Cache {
    std::string text, language;
    // Without the box, which the text's holder gives: checking needs no copy of the format.
    TextFormat format;
    Vec2 box;
    TextLayout layout;
    // The outline's and the ink's.
    std::array<Pictures, 2> pictures;
  };

  std::string m_text;
  TextFormat m_format;
  Color m_outlineColor = Color::Hex(0x1d2133);
  float m_outline = 0.11f;
  mutable std::optional<Cache> m_cache;
};

}  // namespace zorvath
