/*
 * Looks texts up in one sheet, parsed on the first lookup and kept from then on.
 * `ChooseStartingLanguage`, `SetLenguageFromSteam` and `SetCurrentLanguage` all end in `Use`,
 * which sets the shared current language and the tag for text layout together. The first two read
 * the stored setting and let it win, while only `SetCurrentLanguage` writes it.
 */
#include "game/core/localization.h"

#include "engine/content/content.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/text/text_layout.h"
#include "game/core/text_sheet.h"

namespace zorvath {
namespace {

constexpr std::string_view SHEET_FILE = "xmlLocalization.xml";
constexpr std::string_view LANGUAGE_SAVE_NAME = "LANGUAGE_SAVE_NAME";

TextSheet LoadSheet() {
  const std::optional<std::string> xml = ReadFile(Content::instance().BakedFolder() / SHEET_FILE);
  if (!xml) Fail("{} has not been baked", SHEET_FILE);
  return ParseTextSheet(*xml);
}

const TextSheet& Sheet() {
  static const TextSheet sheet = LoadSheet();
  return sheet;
}

// A row's position becomes the enum value, so `LANGUAGES` must keep the order of `Language`:
// "swedish" is found in row 6, which is `SE`.
std::optional<Language> FindLanguage(std::string_view LanguageInfo::*column, std::string_view value) {
  const auto found = std::ranges::find(LANGUAGES, value, column);
  // Some rows have an empty `steamName`, so without the first test an empty value would match
  // Hebrew, the first of them.
  if (value.empty() || found == LANGUAGES.end()) return std::nullopt;
  return static_cast<Language>(found - LANGUAGES.begin());
}

std::optional<Language> StoredLanguage() {
  // -1 stands for no stored choice. Any other number outside the table is dropped too, as `InfoOf`
  // indexes without a check.
  const int stored = Settings::instance().GetInt(LANGUAGE_SAVE_NAME, -1);
  if (stored < 0 || stored >= LANGUAGE_COUNT) return std::nullopt;
  return static_cast<Language>(stored);
}

// Only simplified Chinese is chosen by region, and a language without a name only in the menus.
Language SystemLanguage() {
  const std::string_view locale = Engine::instance().Options().locale;
  // These prefixes need their own test because the table's tag is "zh-CN", which the bare "zh" cut
  // out below never equals. "zh_TW" therefore ends as English.
  for (const char* simplified : {"zh_CN", "zh_SG", "zh_Hans"}) {
    if (locale.starts_with(simplified)) return Language::CH;
  }
  // Only the part before the region or encoding is compared: "uk_UA.UTF-8" becomes "uk" and gives
  // `UA`, and "pt_BR" becomes "pt" and gives `PT`. A locale without a separator is compared whole.
  const Language language =
      FindLanguage(&LanguageInfo::tag, locale.substr(0, locale.find_first_of("_-."))).value_or(Language::EN);
  return InfoOf(language).steamName.empty() ? Language::EN : language;
}

}  // namespace

std::string Localization::GetText(std::string_view key, Language language) {
  if (std::optional<std::string> text = FindText(Sheet(), key, language)) return std::move(*text);
  return Format("<text: {} not found>", key);
}

std::string Localization::GetCounted(std::string_view key, long long count, Language language) {
  return std::string(CountedForm(GetText(key, language), language, count));
}

// Looks in English whatever the current language is.
bool Localization::HasText(std::string_view key) { return FindText(Sheet(), key, Language::EN).has_value(); }

std::vector<std::string> Localization::GetTipIds() { return TipIds(Sheet()); }

void Localization::SetCurrentLanguage(Language language) {
  if (language == m_currentLanguage) return;
  // The language changes before the event fires, so that listeners who look their texts up again
  // get the new ones.
  Use(language);
  OnChangeLang.Fire();
  Settings::instance().SetInt(LANGUAGE_SAVE_NAME, static_cast<int>(language));
}

void Localization::ChooseStartingLanguage() { Use(StoredLanguage().value_or(SystemLanguage())); }

void Localization::SetLenguageFromSteam(std::string_view name, bool trySetFromSystem) {
  if (name.empty()) name = "english";
  Log::Info("SetLanguageFromSteam: {}", name);
  // The stored choice comes first, then this name, then the fallback. An empty name has become
  // "english" by now, so the fallback serves only names that the table lacks.
  const std::optional<Language> named = FindLanguage(&LanguageInfo::steamName, name);
  const Language fallback = trySetFromSystem ? SystemLanguage() : m_currentLanguage;
  Use(StoredLanguage().value_or(named.value_or(fallback)));
}

void Localization::Use(Language language) {
  m_currentLanguage = language;
  SetTextLanguage(std::string(InfoOf(language).tag));
}

}  // namespace zorvath
