#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace zorvath {

enum class TextAlign { left, centre, right };
enum class TextVerticalAlign { top, middle, bottom };

// How a text is to be set. Lengths are pixels.
struct TextFormat {
  float size = 32;
  float minSize = 22;  // a text that overflows its box shrinks, but not below this
  Vec2 box{0, 0};      // centred on the origin; 0 leaves an axis unbounded
  bool wrap = true;
  TextAlign align = TextAlign::centre;
  TextVerticalAlign verticalAlign = TextVerticalAlign::middle;
  std::string language;  // BCP 47, for a text that is not in the player's language; empty for the player's

  bool operator==(const TextFormat&) const = default;
};

// One shape of one of the fonts that layouts have used so far.
struct GlyphId {
  uint32_t font = 0;
  uint32_t index = 0;

  auto operator<=>(const GlyphId&) const = default;
};

struct PlacedGlyph {
  GlyphId id;
  Vec2 origin;  // on the baseline, y up
};

// A shaped text: which glyphs stand where, and whether that went well.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  float size = 0;     // after shrinking
  Vec2 extent{0, 0};  // the widest line by the height of all lines
  Vec2 caret{0, 0};   // the middle of the place where the next character would go
  int lines = 0;
  std::vector<std::size_t> lineStarts;  // where each line begins, in bytes of the text
  bool fits = true;
  bool hasAllGlyphs = true;
};

// Sets UTF-8 text in Play bold, with Noto for the scripts that Play lacks. The first call loads the fonts.
TextLayout LayOutText(std::string_view text, const TextFormat& format);

// The language of all texts, as a tag such as "ja" or "zh-TW". Chinese, Japanese and Korean share characters but
// draw them differently.
void SetTextLanguage(std::string tag);
const std::string& TextLanguage();
// Capitals, by the rules of that language.
std::string ToUpper(std::string_view text);

}  // namespace zorvath
