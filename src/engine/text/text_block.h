#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"

namespace zorvath {

class Batch;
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
  struct Cache {
    std::string text, language;
    TextFormat format;
    TextLayout layout;
  };

  std::string m_text;
  TextFormat m_format;
  Color m_outlineColor = Color::Hex(0x1d2133);
  float m_outline = 0.11f;
  mutable std::optional<Cache> m_cache;
};

}  // namespace zorvath
