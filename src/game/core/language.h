#pragma once

#include <array>
#include <string_view>

namespace zorvath {

// The value is the column in the text sheet, and what the settings store.
// clang-format off
enum class Language : int {
  EN, ES, DE, FR, IT, PT, SE, TR, RU, UA, CH, PT_BR, PL, KR, HU, JP, NL, HB, KY, CS, BL, RO, CT, CH_T, AR, VN,
};
// clang-format on

struct LanguageInfo {
  std::string_view folder;     // under content/text/
  std::string_view steamName;  // empty for a language that can only be chosen in the menus
  std::string_view tag;        // BCP 47
  std::string_view ownName;    // as the list of languages shows it
};

constexpr std::array<LanguageInfo, 26> LANGUAGES{{
    {"en", "english", "en", "English"},
    {"es", "spanish", "es", "Español"},
    {"de", "german", "de", "Deutsch"},
    {"fr", "french", "fr", "Français"},
    {"it", "italian", "it", "Italiano"},
    {"pt", "portuguese", "pt", "Português"},
    {"se", "swedish", "sv", "Svenska"},
    {"tr", "turkish", "tr", "Türkçe"},
    {"ru", "russian", "ru", "Русский"},
    {"ua", "ukrainian", "uk", "Українська"},
    {"ch", "schinese", "zh-CN", "简体中文"},
    {"pt_br", "brazilian", "pt-BR", "Português (Brasil)"},
    {"pl", "polish", "pl", "Polski"},
    {"kr", "koreana", "ko", "한국어"},
    {"hu", "hungarian", "hu", "Magyar"},
    {"jp", "japanese", "ja", "日本語"},
    {"nl", "dutch", "nl", "Nederlands"},
    {"hb", "", "he", "עברית"},
    {"ky", "", "ky", "Кыргызча"},
    {"cs", "", "cs", "Čeština"},
    {"bl", "belarusian", "be", "Беларуская"},
    {"ro", "romanian", "ro", "Română"},
    {"ct", "catalan", "ca", "Català"},
    {"ch_t", "tchinese", "zh-TW", "繁體中文"},
    {"ar", "arabic", "ar", "العربية"},
    {"vn", "vietnamese", "vi", "Tiếng Việt"},
}};

constexpr int LANGUAGE_COUNT = LANGUAGES.size();

constexpr const LanguageInfo& InfoOf(Language language) { return LANGUAGES[static_cast<std::size_t>(language)]; }

// Arabic and Hebrew read from the right.
constexpr bool IsRightToLeft(Language language) { return language == Language::AR || language == Language::HB; }

}  // namespace zorvath
