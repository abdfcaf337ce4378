/*
 * Reads all text files of a language into one map from key to text, then compares the runs of
 * digits in each translation with those in the English text of the same key. The first entry of
 * LANGUAGES serves as the English reference, so the test depends on its place in that list.
 */
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ranges>
#include <regex>
#include <set>

#include "engine/content/content.h"
#include "game/core/language.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

using Texts = std::map<std::string, std::string>;

Texts ReadLanguage(const LanguageInfo& language) {
  Texts texts;
  for (const auto& file : std::filesystem::directory_iterator(Content::instance().Folder() / "text" / language.folder))
    for (const auto& pair : YAML::LoadFile(file.path().string())) texts[pair.first.Scalar()] = pair.second.Scalar();
  return texts;
}

// Repeats count: "2 of 2" gives two entries, and "1.5" gives 1 and 5.
std::multiset<std::string> Numbers(const std::string& text) {
  static const std::regex NUMBER(R"(\d+)");
  std::multiset<std::string> numbers;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), NUMBER); match != std::sregex_iterator(); ++match)
    numbers.insert(match->str());
  return numbers;
}

using TextsNumbers = EngineTest;

// A translation may spell out "twice" as 2, but every number of the English rule must be in it, written as digits.
TEST_F(TextsNumbers, EveryTranslationKeepsTheNumbersOfTheEnglish) {
  const Texts english = ReadLanguage(LANGUAGES.front());
  for (const LanguageInfo& language : LANGUAGES | std::views::drop(1)) {
    for (const auto& [key, text] : ReadLanguage(language)) {
      const std::multiset<std::string> wanted = Numbers(english.at(key)), found = Numbers(text);
      // includes() needs both ranges sorted alike, which multisets are; extra numbers in the
      // translation pass.
      EXPECT_TRUE(std::ranges::includes(found, wanted)) << language.folder << " " << key << ": " << text;
    }
  }
}

}  // namespace
}  // namespace zorvath
