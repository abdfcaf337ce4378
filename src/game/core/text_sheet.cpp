#include "game/core/text_sheet.h"

#include <pugixml.hpp>
#include <stdexcept>

namespace zorvath {
namespace {

constexpr int LAST_TIP = 99;

pugi::xml_node LastChild(pugi::xml_node parent, const char* name) {
  pugi::xml_node last;
  for (pugi::xml_node child : parent.children(name)) last = child;
  if (!last) throw std::runtime_error(std::string("the text sheet has no ") + name);
  return last;
}

// All the text inside a node, however it is marked up.
std::string InnerText(pugi::xml_node node) {
  std::string text = node.value();
  for (pugi::xml_node child : node.children()) text += InnerText(child);
  return text;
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
    for (pugi::xml_node cell = key.next_sibling(); cell; cell = cell.next_sibling()) texts.push_back(InnerText(cell));
    if (texts.size() > LANGUAGES.size()) throw std::runtime_error("too many cells in the row " + InnerText(key));
    sheet[InnerText(key)] = std::move(texts);
  }
  return sheet;
}

std::optional<std::string> FindText(const TextSheet& sheet, std::string_view key, Language language) {
  auto row = sheet.find(std::string(key) + "_safe");
  if (row == sheet.end()) row = sheet.find(key);
  if (row == sheet.end()) return std::nullopt;
  const auto column = static_cast<std::size_t>(language);
  // An empty cell is a text nobody has translated yet.
  if (column >= row->second.size() || row->second[column].empty()) return "translate error";
  return row->second[column];
}

std::vector<std::string> TipIds(const TextSheet& sheet) {
  std::vector<std::string> keys;
  for (int tip = 1; tip <= LAST_TIP; ++tip) {
    if (std::string key = "tip_" + std::to_string(tip); sheet.contains(key)) keys.push_back(std::move(key));
  }
  return keys;
}

}  // namespace zorvath
