/*
 * Turns a string and a format into placed glyphs through Pango, and remembers recent results.
 * LayOutText searches the kept texts first; on a miss it builds a Paragraph, whose constructor
 * settles the font size and whose Place then reads off the glyphs. Pango works at one shaping size
 * throughout, and its lengths are scaled to the size in use. The language set last is shared
 * state: it applies to formats that name none, is part of what identifies a kept text, and affects
 * capitals.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <utility>

#include "engine/text/fonts.h"

namespace zorvath {
namespace {

// In font sizes. Lines keep one pitch whatever font they fall back to, and are centred on Play's capitals.
constexpr float LINE_PITCH = 1.2f;
constexpr float BASELINE_BELOW_MIDDLE = 0.34f;

constexpr float SHRINK_STEP = 0.95f;
constexpr float FIT_TOLERANCE = 0.5f;

std::string g_language = "en";

// A Pango layout seen at one font size.
class Paragraph {
 public:
  Paragraph(std::string_view text, const TextFormat& format)
      : m_layout(Fonts::instance().NewLayout(text, (format.language.empty() ? g_language : format.language).c_str())),
        m_format(format) {
    // Each smaller size wraps the text anew, since more fits on a line. From 32 with a minimum of
    // 22 the sizes run 30.4, 28.9 and so on to 22.3, and the last step is held at 22 exactly.
    Resize(format.size);
    while (!Fits() && m_size > format.minSize) Resize(std::max(m_size * SHRINK_STEP, format.minSize));
  }

  TextLayout Place() const {
    TextLayout result;
    result.size = m_size;
    result.extent = Extent();
    result.lines = Lines();
    result.fits = Fits();
    result.hasAllGlyphs = pango_layout_get_unknown_glyphs_count(m_layout.get()) == 0;
    for (int i = 0; i < result.lines; ++i) {
      PangoLayoutLine* line = Line(i);
      result.lineStarts.push_back(static_cast<std::size_t>(line->start_index));
      const Vec2 start(LineStart(line), FirstLineMiddle() - static_cast<float>(i) * LINE_PITCH * m_size);
      PlaceLine(line, start - Vec2(0, BASELINE_BELOW_MIDDLE * m_size), result.glyphs);
      // Each line overwrites the caret, so the last one's stays. Right-to-left text grows
      // leftwards, so its caret is at the line's left end.
      result.caret = start + Vec2(IsRightToLeft(line) ? 0 : Width(line), 0);
    }
    return result;
  }

 private:
  static bool IsRightToLeft(const PangoLayoutLine* line) { return line->resolved_dir == PANGO_DIRECTION_RTL; }

  // With 1024 Pango units to a shaping pixel, 65536 units are 64 shaping pixels, or 32 pixels at
  // size 32.
  float ToPixels(int units) const { return static_cast<float>(units) / PANGO_SCALE * m_size / Fonts::SHAPING_SIZE; }
  int Lines() const { return pango_layout_get_line_count(m_layout.get()); }
  PangoLayoutLine* Line(int index) const { return pango_layout_get_line_readonly(m_layout.get(), index); }

  void Resize(float size) {
    // The size must be set before the width, because ToPixels reads it. A box of 320 pixels at
    // size 32 becomes 640 shaping pixels, and a smaller size makes it wider still.
    m_size = size;
    if (m_format.wrap && m_format.box.x > 0)
      pango_layout_set_width(m_layout.get(), static_cast<int>(m_format.box.x / ToPixels(1)));
  }

  float Width(PangoLayoutLine* line) const {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return ToPixels(logical.width);
  }

  Vec2 Extent() const {
    float width = 0;
    for (int i = 0; i < Lines(); ++i) width = std::max(width, Width(Line(i)));
    // The first line counts as one font size and each further line as one pitch: three lines at
    // size 20 are 20 * (1 + 2 * 1.2) = 68 high.
    return {width, m_size * (1 + static_cast<float>(Lines() - 1) * LINE_PITCH)};
  }

  bool Fits() const {
    const auto within = [](float length, float limit) { return limit <= 0 || length <= limit + FIT_TOLERANCE; };
    const Vec2 extent = Extent();
    return within(extent.x, m_format.box.x) && within(extent.y, m_format.box.y);
  }

  // A label keeps its side, next to whatever it names; a right-to-left paragraph hangs from the right.
  float LineStart(PangoLayoutLine* line) const {
    const bool mirrored = m_format.align == TextAlign::left && IsRightToLeft(line) && Lines() > 1 && m_format.box.x > 0;
    if (m_format.align == TextAlign::right || mirrored) return m_format.box.x / 2 - Width(line);
    return m_format.align == TextAlign::left ? -m_format.box.x / 2 : -Width(line) / 2;
  }

  // Finds the block's top edge with y up and the box centred on the origin, then goes down half a
  // font size. Two lines at size 20, set in the middle, are 44 high: the top is at 22, and the
  // lines' middles are at 12 and -12.
  float FirstLineMiddle() const {
    const float height = m_size * (1 + static_cast<float>(Lines() - 1) * LINE_PITCH);
    float top = height / 2;
    if (m_format.verticalAlign == TextVerticalAlign::top) top = m_format.box.y / 2;
    if (m_format.verticalAlign == TextVerticalAlign::bottom) top = height - m_format.box.y / 2;
    return top - m_size / 2;
  }

  void PlaceLine(const PangoLayoutLine* line, Vec2 pen, std::vector<PlacedGlyph>& glyphs) const {
    for (const GSList* node = line->runs; node; node = node->next) {
      const auto* run = static_cast<const PangoGlyphItem*>(node->data);
      for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& info = run->glyphs->glyphs[i];
        if (info.glyph != PANGO_GLYPH_EMPTY && run->item->analysis.font) {
          // Glyph 0 is every font's box for a character that it lacks.
          const uint32_t index = (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) ? 0 : info.glyph;
          // Pango's y offsets point down, while the layout's y points up.
          const Vec2 offset(ToPixels(info.geometry.x_offset), -ToPixels(info.geometry.y_offset));
          glyphs.push_back({{Fonts::instance().IdOf(run->item->analysis.font), index}, pen + offset});
        }
        // An empty glyph draws nothing but still moves the pen, or the gaps it stands for would
        // close up.
        pen.x += ToPixels(info.geometry.width);
      }
    }
  }

  GObjectPtr<PangoLayout> m_layout;
  TextFormat m_format;
  float m_size = 0;
};

// The texts set last, oldest first. Copies of one template each start without a layout of their own, and the same
// short texts come back all the time.
struct SetText {
  std::string text, language;
  TextFormat format;
  TextLayout layout;
};
constexpr std::size_t KEPT_TEXTS = 32;
std::vector<SetText> g_setTexts;

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format) {
  // A size of zero would lead to a division by zero when the wrap width is worked out.
  if (format.size <= 0) return {};
  const auto same = [&](const SetText& set) {
    return set.text == text && set.format == format && set.language == g_language;
  };
  if (const auto kept = std::ranges::find_if(g_setTexts, same); kept != g_setTexts.end()) return kept->layout;
  // Drops the text that was added first; finding a kept text does not renew its place. Callers
  // hold copies of the layout, so dropping one does not affect them.
  if (g_setTexts.size() == KEPT_TEXTS) g_setTexts.erase(g_setTexts.begin());
  return g_setTexts.emplace_back(std::string(text), g_language, format, Paragraph(text, format).Place()).layout;
}

void SetTextLanguage(std::string tag) { g_language = std::move(tag); }

const std::string& TextLanguage() { return g_language; }

std::string ToUpper(std::string_view text) {
  // Turkish keeps the dot on a capital i. GLib knows that only of the process's own locale.
  std::string dotted;
  // Going byte by byte is sound in UTF-8, where no byte of a longer character equals an ASCII
  // letter.
  for (char byte : text) dotted += byte == 'i' && g_language == "tr" ? "İ" : std::string(1, byte);
  const std::unique_ptr<char, decltype(&g_free)> upper(g_utf8_strup(dotted.c_str(), -1), g_free);
  return upper.get();
}

}  // namespace zorvath
