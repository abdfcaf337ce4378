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
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/language.h"
#include "game/core/localization.h"
#include "game/gui/localized_text.h"
#include "game/gui/rooms/weapons_checker.h"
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
    {R"((settings|room_picture)_not_saved)", "gui/save_notice.yaml", "banner/text"},
    {R"(rooms_\w+|room_loaded)", "gui/rooms/load_screen.yaml", "panel/hint"},
    {R"(room_damaged|room_has_\w+)", "gui/rooms/load_screen.yaml", "panel/room_info/picture/note"},
    // The pad's controls page names each text after its key.
    {R"(pad_\w+)", "gui/gamepad/controls.yaml", "*", true},
    {R"(skin\d+)", "gui/skins/skin_menu.yaml", "menu/panel/hint"},
    {"guilotine_help_text", "fatalities/dungeon/m_guillotinality/m_guillotinality.yaml", "help_text"},
};

// A language's own name, in the list of languages.
constexpr const char* LANGUAGE_LIST = "gui/kit/dropdown_item.yaml";

// Rows that the code fills, and the panel that they must keep within.
struct CodeRow {
  const char* file;
  const char* row;    // a WeaponsChecker, filled as for the lab and for the dungeon
  const char* panel;  // whose box the row must stay within from side to side
};

const CodeRow CODE_ROWS[] = {
    {"gui/rooms/load_screen.yaml", "panel/room_info/needs/weapons/icons", "panel/room_info/picture/frame"},
    {"gui/rooms/load_screen.yaml", "panel/room_info/needs/upgrades/icons", "panel/room_info/picture/frame"},
};

// Overlaps smaller than this are outlines and shadows touching.
constexpr float TOUCH = 3;

// Where the object's points lie in the frame of the template that it belongs to.
Affine FrameInTemplate(const Object& object) {
  Affine frame;
  for (const Object* step = &object; step; step = step->Parent())
    frame = Affine::From(step->LocalPosition(), step->LocalAngle(), step->LocalScale()) * frame;
  return frame;
}

// Whether the ink runs into the neighbour. A neighbour that holds all of the ink is what the text is written on.
bool RunsInto(const Rect& ink, const Rect& neighbour) {
  const bool holds = neighbour.min.x <= ink.min.x && neighbour.min.y <= ink.min.y && neighbour.max.x >= ink.max.x &&
                     neighbour.max.y >= ink.max.y;
  return !holds && std::min(ink.max.x, neighbour.max.x) - std::max(ink.min.x, neighbour.min.x) > TOUCH &&
         std::min(ink.max.y, neighbour.max.y) - std::max(ink.min.y, neighbour.min.y) > TOUCH;
}

bool IsAbove(const Object& above, const Object& below) {
  for (const Object* step = below.Parent(); step; step = step->Parent())
    if (step == &above) return true;
  return false;
}

// What the letters cover, rather than the box that they may use: from the start of the widest line, as wide as it, and
// most of the lines' height.
std::optional<Rect> InkOf(const Text& text) {
  const TextLayout& layout = text.Shaped();
  if (layout.glyphs.empty()) return std::nullopt;
  const float start =
      std::ranges::min(layout.glyphs, {}, [](const PlacedGlyph& glyph) { return glyph.origin.x; }).origin.x;
  const Vec2 middle = text.Box().Centre();
  const Rect ink{{middle.x + start, middle.y - 0.4f * layout.extent.y},
                 {middle.x + start + layout.extent.x, middle.y + 0.4f * layout.extent.y}};
  return FrameInTemplate(text.object()).Bounds(ink);
}

// The controls and the other texts on show that a text must keep clear of: those near it, at most two steps under the
// object that holds its own holder, but neither those that it lies in nor those that lie in it. A control is as large
// as its picture, and one without a picture catches taps and shows nothing.
struct Neighbour {
  std::string name;
  Rect box;
};

std::vector<Neighbour> NeighboursOf(const Object& text, const std::string& key) {
  std::vector<Neighbour> neighbours;
  const Object* holder = text.Parent();
  Object* near = holder && holder->Parent() ? holder->Parent() : const_cast<Object*>(holder);
  if (!near) return neighbours;
  // Shown whenever the text is: what is switched off on the way down from `near` shows at other times, as one page
  // of several in the same place does.
  const auto shownWith = [&](const Object& other) {
    for (const Object* step = &other; step && step != near; step = step->Parent()) {
      if (!step->IsSwitchedOn() && !IsAbove(*step, text)) return false;
    }
    return true;
  };
  // A text on such a page meets only what is on its page.
  const Object* page = nullptr;
  for (const Object* step = text.Parent(); step && step != near; step = step->Parent()) {
    if (!step->IsSwitchedOn()) page = step;
  }
  const auto unrelated = [&](const Object& other) {
    const bool close = other.Parent() == near || (other.Parent() && other.Parent()->Parent() == near);
    return close && shownWith(other) && (!page || IsAbove(*page, other)) && &other != &text && !IsAbove(other, text) &&
           !IsAbove(text, other);
  };
  for (const Control* control : near->GetAllBelow<Control>()) {
    const Object& other = control->object();
    const Image* face = other.TryGet<Image>();
    if (!unrelated(other) || !face || face->GetColor().a <= 0) continue;
    neighbours.push_back({other.Path(), FrameInTemplate(other).Bounds(face->Box())});
  }
  // A text of the same key stands in for this one, in a mode that shows the other.
  const auto standsIn = [&](const Object& other) {
    const auto* localized = other.TryGet<LocalizedText>();
    return localized && localized->Key() == key;
  };
  for (const Text* label : near->GetAllBelow<Text>()) {
    if (!unrelated(label->object()) || label->GetText().empty() || standsIn(label->object())) continue;
    if (const auto ink = InkOf(*label)) neighbours.push_back({label->object().Path(), *ink});
  }
  return neighbours;
}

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
  std::optional<std::string> Problem(TextBlock& block, std::string text, const LanguageInfo& language) const {
    if (text.empty() || text == "translate error") return "missing";
    SetTextLanguage(std::string(language.tag));
    block.SetText(std::move(text));
    const TextLayout& layout = block.Shaped();
    if (!layout.hasAllGlyphs) return "missing glyph";
    if (!layout.fits) return Format("overflows at {:.0f} px", layout.size);
    if (m_text) {
      const std::optional<Rect> ink = InkOf(*m_text);
      for (const Neighbour& neighbour : m_neighbours)
        if (ink && RunsInto(*ink, neighbour.box)) return Format("runs into {}", neighbour.name);
    }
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
        // Rows and grids stand as they will on the screen.
        for (Layout* layout : root.GetAllBelow<Layout>()) layout->Arrange();
        for (LocalizedText* localized : root.GetAllBelow<LocalizedText>()) {
          if (localized->Key().empty()) continue;
          // A text on show is checked against what stands beside it, as it stands there in English.
          m_text = localized->object().IsSwitchedOn() ? localized->TryGet<Text>() : nullptr;
          if (m_text) m_neighbours = NeighboursOf(localized->object(), localized->Key());
          Check(localized->Key(), localized->Get<TextBlock>(), {path, localized->Upper(), "{}"});
          if (m_text) m_text->SetText(Localization::GetText(localized->Key(), Language::EN));
          m_text = nullptr;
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

  // The text being checked against its neighbours, if it is one that can be.
  Text* m_text = nullptr;
  std::vector<Neighbour> m_neighbours;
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

// The rows of icons that a screen fills as it opens stay within the panel above them, for the weapons of either story.
TEST_F(TextsFit, EveryRowOfIconsKeepsWithinItsPanel) {
  for (const CodeRow& code : CODE_ROWS) {
    for (const bool lab : {true, false}) {
      Spawn("WeaponTable: {m_file: weapons/weapons.table.yaml}");
      Object& root = Loader::Load(code.file);
      Object& row = root.Child(code.row);
      row.Get<WeaponsChecker>().Init(lab);
      row.Get<Layout>().Arrange();
      const Rect panel = FrameInTemplate(root.Child(code.panel)).Bounds(Widget::BoxOf(root.Child(code.panel)));
      for (const Object* icon : row.Children()) {
        const Rect box = FrameInTemplate(*icon).Bounds(Widget::BoxOf(*icon));
        EXPECT_GE(box.min.x, panel.min.x - TOUCH)
            << code.row << (lab ? " (lab)" : " (dungeon)") << ": " << icon->Name();
        EXPECT_LE(box.max.x, panel.max.x + TOUCH)
            << code.row << (lab ? " (lab)" : " (dungeon)") << ": " << icon->Name();
      }
      World::instance().Clear();
    }
  }
}

}  // namespace
}  // namespace zorvath
