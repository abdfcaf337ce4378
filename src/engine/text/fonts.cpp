#include "engine/text/fonts.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

namespace zorvath {
namespace {

// Fontconfig would choose among the regional CJK faces only where the system is set up for it.
const char* CjkFamily(std::string_view language) {
  if (language.starts_with("ja")) return "Noto Sans CJK JP";
  if (language.starts_with("ko")) return "Noto Sans CJK KR";
  if (language == "zh-TW" || language == "zh-Hant") return "Noto Sans CJK TC";
  return "Noto Sans CJK SC";
}

bool IsHangul(gunichar c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

// What a character is to Japanese phrases. The long vowel mark belongs to whatever it lengthens, and a closing
// quote to the word it closes, so that the particle after it stays too ("「地雷」の").
enum class Kana { none, hiragana, other };

Kana KanaOf(gunichar c, Kana before) {
  if (c == 0x30FC) return before;
  if (c >= 0x3041 && c <= 0x309F) return Kana::hiragana;
  const bool katakana = (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
  const bool kanji = (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == 0x3005;
  const bool closing = c == 0x300D || c == 0x300F || c == 0xFF09 || c == 0x3011;
  return katakana || kanji || closing || g_unichar_isalnum(c) || c == '%' || c == 0xFF05 ? Kana::other : Kana::none;
}

void KeepWhole(PangoAttrList* attributes, const char* text, const char* from, const char* to) {
  PangoAttribute* keep = pango_attr_allow_breaks_new(FALSE);
  keep->start_index = static_cast<guint>(from - text);
  keep->end_index = static_cast<guint>(to - text);
  pango_attr_list_insert(attributes, keep);
}

// Korean wraps between words, at the spaces, but Unicode allows a break between any two syllables, and between a
// number and its counter ("10초"). A word that holds Hangul is kept whole.
void KeepHangulWordsWhole(PangoAttrList* attributes, const char* text) {
  const char* word = nullptr;
  bool hangul = false;
  for (const char* at = text;; at = g_utf8_next_char(at)) {
    const gunichar c = g_utf8_get_char(at);
    const bool space = c == 0 || g_unichar_isspace(c);
    if (!space && !word) word = at;
    hangul = hangul || (!space && IsHangul(c));
    if (space && word) {
      if (hangul) KeepWhole(attributes, text, word, at);
      word = nullptr;
      hangul = false;
    }
    if (c == 0) break;
  }
}

// Unicode lets Japanese break between any two characters, so a particle or an ending can start a line ("を置く").
// A line breaks between phrases instead: where a word of kanji, katakana or digits follows kana, and at the marks.
void KeepJapanesePhrasesWhole(PangoAttrList* attributes, const char* text) {
  const char* phrase = nullptr;
  const char* last = nullptr;
  Kana before = Kana::none;
  for (const char* at = text;; at = g_utf8_next_char(at)) {
    const gunichar c = g_utf8_get_char(at);
    const Kana kana = c == 0 ? Kana::none : KanaOf(c, before);
    const bool starts = kana == Kana::none || before == Kana::none || (before == Kana::hiragana && kana == Kana::other);
    if (starts) {
      if (phrase && last != phrase) KeepWhole(attributes, text, phrase, at);
      phrase = kana == Kana::none ? nullptr : at;
    }
    last = at;
    before = kana;
    if (c == 0) break;
  }
}

void KeepWordsWhole(PangoLayout* layout, const char* text, std::string_view language) {
  PangoAttrList* attributes = pango_attr_list_new();
  KeepHangulWordsWhole(attributes, text);
  if (language.starts_with("ja")) KeepJapanesePhrasesWhole(attributes, text);
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
}

}  // namespace

Fonts& Fonts::instance() {
  static Fonts fonts;
  return fonts;
}

Fonts::Fonts() : m_map(pango_cairo_font_map_new()), m_context(pango_font_map_create_context(m_map.get())) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(m_context.get(), options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(m_context.get(), FALSE);
}

GObjectPtr<PangoLayout> Fonts::NewLayout(std::string_view text, const char* language) {
  pango_context_set_language(m_context.get(), pango_language_from_string(language));
  GObjectPtr<PangoLayout> layout(pango_layout_new(m_context.get()));

  const std::string families =
      std::string("Play,Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Thai,") + CjkFamily(language);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, families.c_str());
  pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  pango_font_description_set_absolute_size(font, SHAPING_SIZE * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);

  // Room names come from files and may hold any bytes.
  char* valid = g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size()));
  pango_layout_set_text(layout.get(), valid, -1);
  KeepWordsWhole(layout.get(), valid, language);
  g_free(valid);
  return layout;
}

uint32_t Fonts::IdOf(PangoFont* font) {
  const auto index = std::ranges::find(m_used, font, &GObjectPtr<PangoFont>::get) - m_used.begin();
  if (index == std::ssize(m_used)) m_used.emplace_back(PANGO_FONT(g_object_ref(font)));
  return static_cast<uint32_t>(index);
}

cairo_font_face_t* Fonts::Face(uint32_t id) const {
  return cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(m_used.at(id).get())));
}

}  // namespace zorvath
