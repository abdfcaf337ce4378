#include <yaml-cpp/yaml.h>

#include <iostream>
#include <map>
#include <ranges>
#include <regex>
#include <set>

#include "engine/content/content.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "engine/text/text_block.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "game/core/language.h"
#include "game/core/localization.h"
#include "game/gui/localized_text.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

// The texts that the code writes, and the box that shows them. `shape` wraps the text as the code does.
struct CodeBox {
  const char* keys;  // a pattern, or "weapon" for the keys of weapon_names.yaml
  const char* file;
  const char* path;  // "*" for every text there that is named after its key
  bool upper = false;
  const char* shape = "{}";
  // The numbers that the text follows, in its own form for each; the shape is then "{count} {text}".
  std::vector<long long> counts = {};
};

const CodeBox CODE_BOXES[] = {
    {R"(ach_\d+)", "achievements/card.yaml", "body/caption"},
    {R"(ach_\d+_description)", "achievements/card.yaml", "body/description2_bg/description"},
    {R"(tip_\d+)", "gui/main_menu/menu.yaml", "doors/tips/Text"},
    {R"(.+_upgrade_\d+)", "gui/upgrades/screen.yaml", "panel/description/text"},
    {"weapon", "gui/upgrades/screen.yaml", "panel/description/caption"},
    {"weapon", "gui/hud/new_weapon.yaml", "bg/name"},
    {"weapon", "grid/building_gui.yaml", "WeaponInfo/popup/name"},
    {"weapon", "handmode/picker/picker.yaml", "screen/panel/name"},
    {R"(combo_\d+)", "gui/hud/combo.yaml", "banner/Text", true, "{} {}!", {12000, 12002, 12001}},
    {"combo_bolt", "gui/hud/combo.yaml", "banner/boltText", true, "{} {}!", {15, 22, 21}},
    {R"((game|dungeon|armory)_progress_msg)", "gui/main_menu/menu.yaml", "doors/confirm_reset_progress/panel/Text"},
    {R"(gif_\w+)", "gui/replay/replay.yaml", "window/panel/status"},
    {R"(room_name_\w+|room_not_saved)", "gui/rooms/save_screen.yaml", "panel/complaint"},
    {R"(rooms_\w+|room_loaded)", "gui/rooms/load_screen.yaml", "panel/hint"},
    {R"(room_damaged|room_has_\w+)", "gui/rooms/load_screen.yaml", "panel/room_info/picture/note"},
    // The pad's controls page names each text after its key.
    {R"(pad_\w+)", "gui/gamepad/controls.yaml", "*", true},
    {R"(skin\d+)", "gui/skins/skin_menu.yaml", "menu/panel/hint"},
    {"guilotine_help_text", "fatalities/dungeon/m_guillotinality/m_guillotinality.yaml", "help_text"},
};

// A language's own name, in the list of languages.
constexpr const char* LANGUAGE_LIST = "gui/kit/dropdown_item.yaml";

class TextsFit : public EngineTest {
 protected:
  struct Box {
    std::string where;
    bool upper;
    std::string shape;
    std::vector<long long> counts = {};
  };

  // A Japanese line never starts with a particle, a closing mark or a sound that belongs to the syllable before.
  static std::optional<std::string> JapaneseLineStart(std::string_view text, const TextLayout& layout) {
    constexpr std::string_view NOT_FIRST =
        "を が は に で と の へ も や か よ ね っ ゃ ゅ ょ ぁ ぃ ぅ ぇ ぉ ッ ャ ュ ョ ァ ィ ゥ ェ ォ ー 、 。 ， ． "
        "」 』 ） 】 ！ ？ ： ・";
    for (std::size_t start : layout.lineStarts | std::views::drop(1)) {
      for (const auto mark : NOT_FIRST | std::views::split(' ')) {
        if (text.substr(start).starts_with(std::string_view(mark.begin(), mark.end())))
          return Format("a line starts with {}", std::string_view(mark.begin(), mark.end()));
      }
    }
    return std::nullopt;
  }

  // Lays the text out in the block, in the language, and names what is wrong with it.
  static std::optional<std::string> Problem(TextBlock& block, std::string text, const LanguageInfo& language) {
    if (text.empty() || text == "translate error") return "missing";
    SetTextLanguage(std::string(language.tag));
    block.SetText(std::move(text));
    const TextLayout& layout = block.Shaped();
    if (!layout.hasAllGlyphs) return "missing glyph";
    if (!layout.fits) return Format("overflows at {:.0f} px", layout.size);
    if (language.tag == "ja") return JapaneseLineStart(block.GetText(), layout);
    return std::nullopt;
  }

  void Check(const std::string& key, TextBlock& block, const Box& box) {
    m_shown.insert(key);
    for (int column = 0; column < LANGUAGE_COUNT; ++column) {
      const auto language = static_cast<Language>(column);
      const auto check = [&](std::string text, const std::optional<long long> count) {
        if (text != "translate error") {
          if (box.upper) text = ToUpper(text);
          text =
              count ? fmt::format(fmt::runtime(box.shape), *count, text) : fmt::format(fmt::runtime(box.shape), text);
        }
        if (auto problem = Problem(block, std::move(text), InfoOf(language)))
          m_problems[column].insert(
              Format("{}{} in {}: {}", *problem == "missing" ? "~" : "", key, box.where, *problem));
      };
      if (box.counts.empty()) check(Localization::GetText(key, language), std::nullopt);
      for (const long long count : box.counts) check(Localization::GetCounted(key, count, language), count);
    }
  }

  // Every key that a template gives its LocalizedText, in that text's box.
  void CheckTemplates() {
    for (const std::string& path : Content::instance().List(".yaml")) {
      if (path.starts_with("text/") || path.find('.') != path.rfind('.') || Content::instance().IsExtended(path))
        continue;
      if (ReadFile(Content::instance().Folder() / path).value_or("").find("key") == std::string::npos) continue;
      try {
        Object& root = Loader::Load(path);
        for (LocalizedText* localized : root.GetAllBelow<LocalizedText>()) {
          if (!localized->Key().empty())
            Check(localized->Key(), localized->Get<TextBlock>(), {path, localized->Upper(), "{}"});
        }
      } catch (const Error& failure) {
        ADD_FAILURE() << path << ": " << failure.what();
      }
      World::instance().Clear();
    }
  }

  void CheckCodeBoxes(const std::vector<std::string>& keys, const std::set<std::string>& weapons) {
    for (const CodeBox& code : CODE_BOXES) {
      Object& root = Loader::Load(code.file);
      const std::regex pattern(code.keys);
      if (std::string_view(code.path) == "*") {
        for (Text* text : root.GetAllBelow<Text>()) {
          const std::string& key = text->object().Name();
          if (std::regex_match(key, pattern) && std::ranges::find(keys, key) != keys.end())
            Check(key, *text, {code.file, code.upper, code.shape, code.counts});
        }
        World::instance().Clear();
        continue;
      }
      Object& shower = root.Child(code.path);
      const LocalizedText* localized = shower.TryGet<LocalizedText>();
      const bool upper = code.upper || (localized && localized->Upper());
      for (const std::string& key : keys) {
        const bool named =
            std::string_view(code.keys) == "weapon" ? weapons.contains(key) : std::regex_match(key, pattern);
        if (named)
          Check(key, shower.Get<TextBlock>(), {Format("{}#{}", code.file, code.path), upper, code.shape, code.counts});
      }
      World::instance().Clear();
    }
  }

  void CheckLanguageList() {
    Object& item = Loader::Load(LANGUAGE_LIST);
    for (const LanguageInfo& language : LANGUAGES) {
      if (auto problem = Problem(item.Child("Text").Get<TextBlock>(), std::string(language.ownName), language))
        m_problems[0].insert(Format("the name {} in the list of languages: {}", language.ownName, *problem));
    }
    World::instance().Clear();
  }

  std::set<std::string> m_shown;
  // Missing texts sort after the texts that do not fit.
  std::map<int, std::set<std::string>> m_problems;
};

std::vector<std::string> EnglishKeys(std::set<std::string>& weapons) {
  std::vector<std::string> keys;
  const std::filesystem::path folder = Content::instance().Folder() / "text/en";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    for (const auto& pair : YAML::LoadFile(entry.path().string())) {
      keys.push_back(pair.first.Scalar());
      if (entry.path().filename() == "weapon_names.yaml") weapons.insert(keys.back());
    }
  }
  return keys;
}

// Set ZORVATH_TEXTS_VERBOSE to list every problem rather than the first few of each language.
TEST_F(TextsFit, EveryKeyFitsItsBoxInEveryLanguage) {
  std::set<std::string> weapons;
  const std::vector<std::string> keys = EnglishKeys(weapons);
  CheckTemplates();
  CheckCodeBoxes(keys, weapons);
  CheckLanguageList();

  for (const std::string& key : keys)
    EXPECT_TRUE(m_shown.contains(key)) << key << " is shown in no box that this test knows";
  std::string sound;
  for (int column = 0; column < LANGUAGE_COUNT; ++column)
    if (!m_problems.contains(column)) sound += Format(" {}", InfoOf(static_cast<Language>(column)).folder);
  std::cout << "Every text fits in:" << sound << "\n";

  const std::size_t shown = std::getenv("ZORVATH_TEXTS_VERBOSE") ? SIZE_MAX : 12;
  for (const auto& [column, problems] : m_problems) {
    std::set<std::string> missing;
    for (const std::string& problem : problems)
      if (problem.starts_with('~')) missing.insert(problem.substr(1, problem.find(' ') - 1));
    std::string list;
    for (const std::string& problem : problems | std::views::take(shown))
      list += "\n  " + problem.substr(problem.starts_with('~'));
    ADD_FAILURE() << InfoOf(static_cast<Language>(column)).folder << ": "
                  << problems.size() -
                         std::ranges::count_if(problems, [](const std::string& p) { return p.starts_with('~'); })
                  << " texts that do not fit or lack glyphs, " << missing.size() << " keys missing" << list;
  }
}

}  // namespace
}  // namespace zorvath
