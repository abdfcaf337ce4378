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
};

constexpr std::array<LanguageInfo, 26> LANGUAGES{{
    {"en", "english", "en"},
    {"es", "spanish", "es"},
    {"de", "german", "de"},
    {"fr", "french", "fr"},
    {"it", "italian", "it"},
    {"pt", "portuguese", "pt"},
    {"se", "swedish", "sv"},
    {"tr", "turkish", "tr"},
    {"ru", "russian", "ru"},
    {"ua", "ukrainian", "uk"},
    {"ch", "schinese", "zh-CN"},
    {"pt_br", "brazilian", "pt-BR"},
    {"pl", "polish", "pl"},
    {"kr", "koreana", "ko"},
    {"hu", "hungarian", "hu"},
    {"jp", "japanese", "ja"},
    {"nl", "dutch", "nl"},
    {"hb", "", "he"},
    {"ky", "", "ky"},
    {"cs", "", "cs"},
    {"bl", "belarusian", "be"},
    {"ro", "romanian", "ro"},
    {"ct", "catalan", "ca"},
    {"ch_t", "tchinese", "zh-TW"},
    {"ar", "arabic", "ar"},
    {"vn", "vietnamese", "vi"},
}};

constexpr int LANGUAGE_COUNT = LANGUAGES.size();

constexpr const LanguageInfo& InfoOf(Language language) { return LANGUAGES[static_cast<std::size_t>(language)]; }

}  // namespace zorvath
