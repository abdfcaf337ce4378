/*
 * Merges the YAML files of the languages into one spreadsheet in XML, through a single job.
 * English is read first, and its keys decide the rows; the other languages are checked against
 * them. The columns follow LANGUAGES after the key, and a missing translation gets a fixed marker,
 * not the English text.
 */
#include "bake/texts.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "game/core/language.h"

namespace zorvath::bake {
namespace {

constexpr std::string_view RECIPE = "texts 2";
constexpr std::string_view UNTRANSLATED = "translate error";
constexpr const char* SPREADSHEET_NAMESPACE = "urn:schemas-microsoft-com:office:spreadsheet";

using Texts = std::map<std::string, std::string>;

YAML::Node LoadMap(const fs::path& file) {
  try {
    const YAML::Node map = YAML::Load(ReadFile(file));
    // An empty file loads as null and passes as a map without entries.
    if (!map.IsMap() && !map.IsNull()) throw SourceError(file, 1, "expected lines of `key: text`");
    return map;
  } catch (const YAML::Exception& error) {
    throw SourceError(file, error.mark.line + 1, error.msg);
  }
}

// `english` is null when it is English that is read.
Texts ReadLanguage(const fs::path& folder, const Texts* english) {
  Texts texts;
  // A language without a folder is not an error: it has no texts, so its column holds the marker
  // throughout.
  if (!fs::exists(folder)) return texts;
  for (const fs::path& file : FindFiles(folder, ".yaml")) {
    for (const auto& entry : LoadMap(file)) {
      const std::string& key = entry.first.Scalar();
      const auto fail = [&](std::string_view problem) {
        throw SourceError(file, entry.first.Mark().line + 1, fmt::format("{}: {}", key, problem));
      };
      // A key with nothing after it is null, not a scalar, and fails here. An empty text has to be
      // written as a pair of quotes.
      if (!entry.second.IsScalar()) fail("expected a text");
      if (english && !english->contains(key)) fail("no such key in English");
      // The map spans the files of the folder, so a key repeated in another file is caught as
      // well.
      if (!texts.emplace(key, entry.second.Scalar()).second) fail("defined twice in this language");
    }
  }
  return texts;
}

void AddCell(pugi::xml_node row, const std::string& text) {
  pugi::xml_node data = row.append_child("Cell").append_child("Data");
  data.append_attribute("ss:Type") = "String";
  data.text() = text.c_str();
}

std::string BuildSheet(const fs::path& textFolder) {
  // LANGUAGES must begin with English. The loop below reads it once more as a column, checked
  // against itself.
  const Texts english = ReadLanguage(textFolder / LANGUAGES.front().folder, nullptr);
  std::vector<Texts> columns;
  columns.reserve(LANGUAGES.size());
  for (const LanguageInfo& language : LANGUAGES)
    columns.push_back(ReadLanguage(textFolder / language.folder, &english));

  pugi::xml_document document;
  pugi::xml_node workbook = document.append_child("Workbook");
  // The default namespace and the `ss` prefix are bound to the same address, so elements match
  // with or without the prefix, while attributes need it.
  workbook.append_attribute("xmlns") = SPREADSHEET_NAMESPACE;
  workbook.append_attribute("xmlns:ss") = SPREADSHEET_NAMESPACE;
  pugi::xml_node worksheet = workbook.append_child("ss:Worksheet");
  worksheet.append_attribute("ss:Name") = "Texts";
  pugi::xml_node table = worksheet.append_child("Table");
  // The cells go by position, so a language without the key has one too: it says so on screen, and is never English.
  for (const auto& entry : english) {
    const std::string& key = entry.first;
    const pugi::xml_node row = table.append_child("Row");
    AddCell(row, key);
    for (const Texts& column : columns) {
      const auto found = column.find(key);
      AddCell(row, found != column.end() ? found->second : std::string(UNTRANSLATED));
    }
  }

  std::ostringstream xml;
  document.save(xml, "", pugi::format_raw);
  return xml.str();
}

}  // namespace

std::vector<Job> TextJobs(const Folders& folders) {
  const fs::path textFolder = folders.content / "text";
  const std::vector<fs::path> files = FindFiles(textFolder, ".yaml");
  // The paths are part of the recipe: a file's folder decides its language.
  std::string recipe(RECIPE);
  // For example, `texts 2 de/menu.yaml`. Moving that file to another language's folder changes the
  // recipe though its contents stay the same.
  for (const fs::path& file : files) recipe += ' ' + file.lexically_relative(textFolder).string();
  return {
      {.output = "xmlLocalization.xml", .inputs = files, .recipe = recipe, .run = [textFolder](const fs::path& output) {
         WriteFile(output, BuildSheet(textFolder));
       }}};
}

}  // namespace zorvath::bake
