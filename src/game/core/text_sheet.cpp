/*
 * Reads the game's texts from a spreadsheet and looks them up by key and language. ParseTextSheet
 * turns each row into a key and its texts, and throws instead of returning a partial sheet.
 * FindText then picks the language's column, and CountedForm cuts the plural form for a number out
 * of such a text.
 */
#include "game/core/text_sheet.h"

#include <pugixml.hpp>
#include <stdexcept>

namespace zorvath {
namespace {

constexpr int LAST_TIP = 99;

pugi::xml_node LastChild(pugi::xml_node parent, const char* name) {
  pugi::xml_node last;
  // With several children of that name, the last one wins.
  for (pugi::xml_node child : parent.children(name)) last = child;
  if (!last) throw std::runtime_error(std::string("the text sheet has no ") + name);
  return last;
}

// All the text inside a node, however it is marked up.
std::string InnerText(pugi::xml_node node) {
  // An element has no value of its own in pugixml, so its text comes from the text nodes below it,
  // joined in document order.
  std::string text = node.value();
  for (pugi::xml_node child : node.children()) text += InnerText(child);
  return text;
}

// The plural category of a whole number, as its position among the categories that the language has.
std::size_t PluralIndex(Language language, long long count) {
  const long long n = count < 0 ? -count : count;
  const long long tens = n % 10, hundreds = n % 100;
  // True for 2 to 4, 22 and 104, but not for 12 to 14 or 112.
  const bool few = tens >= 2 && tens <= 4 && (hundreds < 12 || hundreds > 14);
  switch (language) {
    case Language::CH:
    case Language::CH_T:
    case Language::JP:
    case Language::KR:
    case Language::VN: return 0;
    case Language::FR:
    case Language::PT:
    case Language::PT_BR: return n > 1 ? 1 : 0;  // one: 0 and 1
    case Language::PL: return n == 1 ? 0 : few ? 1 : 2;
    case Language::RU:
    case Language::UA:
    // 21 takes the first form, 22 the second, and 11 and 25 the third.
    case Language::BL: return tens == 1 && hundreds != 11 ? 0 : few ? 1 : 2;
    case Language::CS: return n == 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2;
    case Language::RO:  // few: 0 and the numbers ending in 1 to 19, but 1 itself
      return n == 1 ? 0 : n == 0 || (hundreds >= 1 && hundreds <= 19) ? 1 : 2;
    case Language::HB: return n == 1 ? 0 : n == 2 ? 1 : 2;
    case Language::AR:
      if (n <= 2) return static_cast<std::size_t>(n);
      // The last two digits decide: 103 gives 3, 111 gives 4 and 100 gives 5.
      return hundreds >= 3 && hundreds <= 10 ? 3 : hundreds >= 11 ? 4 : 5;
    default: return n == 1 ? 0 : 1;
  }
}

}  // namespace

TextSheet ParseTextSheet(std::string_view xml) {
  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
    throw std::runtime_error(std::string("the text sheet is not XML: ") + result.description());
  }

  TextSheet sheet;
  for (pugi::xml_node row :
       LastChild(LastChild(document.document_element(), "ss:Worksheet"), "Table").children("Row")) {
    const pugi::xml_node key = row.first_child();
    if (!key) throw std::runtime_error("the text sheet has an empty row");
    std::vector<std::string> texts;
    // A text's language is its place after the key, so an empty cell must still stand in the row
    // to keep later ones in their columns.
    for (pugi::xml_node cell = key.next_sibling(); cell; cell = cell.next_sibling()) texts.push_back(InnerText(cell));
    if (texts.size() > LANGUAGES.size()) throw std::runtime_error("too many cells in the row " + InnerText(key));
    // A later row with the same key replaces the earlier one.
    sheet[InnerText(key)] = std::move(texts);
  }
  return sheet;
}

std::optional<std::string> FindText(const TextSheet& sheet, std::string_view key, Language language) {
  auto row = sheet.find(std::string(key) + "_safe");
  if (row == sheet.end()) row = sheet.find(key);
  if (row == sheet.end()) return std::nullopt;
  const auto column = static_cast<std::size_t>(language);
  // A row may stop short of the last languages; an empty cell is a text that is meant to be empty.
  if (column >= row->second.size()) return "translate error";
  return row->second[column];
}

std::string_view CountedForm(std::string_view text, Language language, long long count) {
  // Each step drops one form from the front. Polish 25 has index 2: "a|b|c" is cut to "c", while
  // "a|b" runs out of bars and stays at "b".
  for (std::size_t form = PluralIndex(language, count); form > 0; --form) {
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) break;
    text.remove_prefix(bar + 1);
  }
  // The result is a view into the caller's text, which must outlive it.
  return text.substr(0, text.find('|'));
}

std::vector<std::string> TipIds(const TextSheet& sheet) {
  std::vector<std::string> keys;
  // Counting up gives numeric order; the map's own order would put "tip_10" before "tip_2".
  for (int tip = 1; tip <= LAST_TIP; ++tip) {
    if (std::string key = "tip_" + std::to_string(tip); sheet.contains(key)) keys.push_back(std::move(key));
  }
  return keys;
}

}  // namespace zorvath
