#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "game/core/language.h"

namespace zorvath {

// Every text that the player reads, by key, in the language of their choice. The texts are written in
// content/text/<language>/ and baked into one sheet, which is read on first use.
class Localization {
 public:
  // Whatever shows a text looks it up again when this fires.
  static inline Event<> OnChangeLang;

  // A row "<key>_safe" overrides the key's own. A missing key gives a text that says so.
  static std::string GetText(std::string_view key) { return GetText(key, m_currentLanguage); }
  static std::string GetText(std::string_view key, Language language);
  // The form of the text that follows `count`, as in "25 bolts" (see `CountedForm`).
  static std::string GetCounted(std::string_view key, long long count) {
    return GetCounted(key, count, m_currentLanguage);
  }
  static std::string GetCounted(std::string_view key, long long count, Language language);
  static bool HasText(std::string_view key);
  // The keys of the main menu's tips, in order.
  static std::vector<std::string> GetTipIds();

  static Language currentLanguage() { return m_currentLanguage; }
  // The player's choice: fires the event and is stored, unless it changes nothing.
  static void SetCurrentLanguage(Language language);

  // The stored choice, or else the device's language, or else English.
  static void ChooseStartingLanguage();
  // By a name such as "german". It fires and stores nothing, and a stored choice wins.
  static void SetLenguageFromSteam(std::string_view name, bool trySetFromSystem);

 private:
  static void Use(Language language);

  static inline Language m_currentLanguage = Language::EN;
};

}  // namespace zorvath
