/*
 * Checks how texts are found in the baked sheet, how the form for a number is picked, how the bake
 * program treats gaps and unknown keys, and how the language is chosen. ParseTextSheet turns
 * workbook XML into the sheet that FindText and TipIds read, so those tests need no engine. The
 * Languages tests do: the choice depends on the device's locale, the Steam name and the stored
 * setting, and lives in Localization's static state.
 */
#include "game/core/localization.h"

#include "engine/core/error.h"
#include "engine/platform/settings.h"
#include "game/core/text_sheet.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace zorvath {
namespace {

// Puts the rows into the second worksheet, after an empty first one and behind a Column element.
// Each sheet that parses thus also shows that the first worksheet is passed over and that children
// of the table other than rows are ignored.
std::string Workbook(const std::string& rows) {
  return "<Workbook><ss:Worksheet><Table/></ss:Worksheet><ss:Worksheet><Table><Column/>" + rows +
         "</Table></ss:Worksheet></Workbook>";
}

TEST(TextSheet, FindsTextsByKeyAndColumn) {
  const TextSheet sheet = ParseTextSheet(Workbook(R"(
      <Row><Cell>go</Cell><Cell>old</Cell></Row>
      <Row> <Cell><Data>go</Data></Cell> <Cell><Data>Go <B>now</B></Data></Cell> <Cell/> </Row>
      <Row><Cell>blood</Cell><Cell>Blood</Cell></Row>
      <Row><Cell>blood_safe</Cell><Cell>Sap</Cell></Row>)"));
  // The key occurs twice and the later row wins over the one holding "old". The bold part inside
  // the cell is flattened into plain text.
  EXPECT_EQ(FindText(sheet, "go", Language::EN), "Go now");
  // An empty cell is an empty text; only a cell the row does not reach is missing.
  EXPECT_EQ(FindText(sheet, "go", Language::ES), "");
  // The row holds the key, an English text and an empty Spanish one, so German lies past its end.
  // That gives a visible text, while an unknown key gives nullopt.
  EXPECT_EQ(FindText(sheet, "go", Language::DE), "translate error");
  // A row whose key has the _safe ending takes the place of the plain one: "Sap" is returned for
  // "blood".
  EXPECT_EQ(FindText(sheet, "blood", Language::EN), "Sap");
  EXPECT_EQ(FindText(sheet, "Go", Language::EN), std::nullopt);

  // Each language cell holds its own column number, counted from 0. The last language must
  // therefore read "25" when the row is exactly full, which makes 26 languages.
  const auto row = [](int languages) {
    std::string cells = "<Cell>wide</Cell>";
    for (int column = 0; column < languages; ++column) cells += Format("<Cell>{}</Cell>", column);
    return Workbook("<Row>" + cells + "</Row>");
  };
  EXPECT_EQ(FindText(ParseTextSheet(row(LANGUAGE_COUNT)), "wide", Language::VN), "25");
  const std::string tooWide = row(LANGUAGE_COUNT + 1);
  // Refused are XML that breaks off, a workbook without worksheets, a row without a key and a row
  // with one cell more than there are languages.
  for (const std::string& xml : std::vector<std::string>{"<a", "<Workbook/>", Workbook("<Row/>"), tooWide}) {
    EXPECT_THROW(ParseTextSheet(xml), std::runtime_error) << xml;
  }
}

TEST(TextSheet, TheTipsAreTheNumberedKeysUpTo99InOrder) {
  const TextSheet sheet = ParseTextSheet(Workbook(R"(
      <Row><Cell>tip_5</Cell></Row> <Row><Cell>tip_100</Cell></Row> <Row><Cell>tip_2</Cell></Row>
      <Row><Cell>tip_1</Cell></Row> <Row><Cell>tip_03</Cell></Row> <Row><Cell>Tip_4</Cell></Row>)"));
  // 100 is beyond the limit, 03 is not the plain spelling of 3, and Tip_4 differs in case. The gap
  // left at 3 and 4 does not end the search before 5.
  EXPECT_EQ(TipIds(sheet), (std::vector<std::string>{"tip_1", "tip_2", "tip_5"}));
}

TEST(TextSheet, ACountedTextTakesTheFormOfItsLanguageForTheNumber) {
  // Each case holds a language, its forms separated by bars, and numbers with the form they take.
  // In Polish 22 and 1604 end in 2 and 4 and take the second form, but 12 and 112 take the third,
  // as the teens are excepted. Czech looks at the whole number, so 22 does not go with 3. Romanian
  // goes by the last two digits: 101 counts like 1 to 19 there, but 20 and 1600 need the "de"
  // form. French treats 0 as singular, English as plural.
  const std::tuple<Language, const char*, std::vector<std::pair<long long, const char*>>> cases[] = {
      {Language::PL,
       "bełt|bełty|bełtów",
       {{1, "bełt"},
        {4, "bełty"},
        {5, "bełtów"},
        {12, "bełtów"},
        {22, "bełty"},
        {25, "bełtów"},
        {112, "bełtów"},
        {1604, "bełty"}}},
      {Language::RU,
       "болт|болта|болтов",
       {{21, "болт"}, {11, "болтов"}, {23, "болта"}, {13, "болтов"}, {100, "болтов"}}},
      {Language::CS, "šíp|šípy|šípů", {{1, "šíp"}, {3, "šípy"}, {18, "šípů"}, {22, "šípů"}}},
      {Language::RO,
       "săgeată|săgeți|de săgeți",
       {{1, "săgeată"}, {19, "săgeți"}, {20, "de săgeți"}, {101, "săgeți"}, {1600, "de săgeți"}}},
      {Language::AR, "0|1|2|3|4|5", {{0, "0"}, {2, "2"}, {7, "3"}, {18, "4"}, {102, "5"}, {111, "4"}}},
      {Language::FR, "carreau|carreaux", {{0, "carreau"}, {1, "carreau"}, {2, "carreaux"}}},
      {Language::EN, "bolt|bolts", {{1, "bolt"}, {0, "bolts"}, {18, "bolts"}}},
      {Language::JP, "ボルト|x", {{1, "ボルト"}, {18, "ボルト"}}},
      // A text with fewer forms than its language has uses its last; one without any bar is every form.
      {Language::PL, "bełt|bełty", {{22, "bełty"}, {25, "bełty"}}},
      {Language::PL, "Au", {{1, "Au"}, {25, "Au"}}},
  };
  for (const auto& [language, text, counts] : cases) {
    for (const auto& [count, form] : counts)
      EXPECT_EQ(CountedForm(text, language, count), form) << text << " after " << count;
  }
}

TEST(TextSheet, TheBakeMarksWhatIsNotTranslatedAndRefusesUnknownKeys) {
  const TemporaryFolder content, baked;
  // The other stages insist on this file.
  ASSERT_TRUE(WriteFileAtomically(content.Path() / "core/sound/instruments.orc", ""));
  // Overwrites the German file and runs the bake as a separate program on the same two folders.
  // The redirection puts error messages into the captured output, where the last check looks for
  // them.
  const auto bake = [&](const char* german) {
    EXPECT_TRUE(WriteFileAtomically(content.Path() / "text/en/a.yaml", "yes: Yes\nboth: This & <that>\nnone: ''"));
    EXPECT_TRUE(WriteFileAtomically(content.Path() / "text/de/a.yaml", german));
    return RunProgram("zorvath-bake", Format("{} {} 2>&1", content.Path().string(), baked.Path().string()));
  };
  // Must stop the test on failure, since the sheet read next would not have been written.
  ASSERT_EQ(bake("yes: Ja").status, 0);
  const TextSheet sheet = ParseTextSheet(ReadFile(baked.Path() / "xmlLocalization.xml").value());
  EXPECT_EQ(FindText(sheet, "yes", Language::DE), "Ja");
  EXPECT_EQ(FindText(sheet, "both", Language::EN), "This & <that>");
  // This key exists in English only, and Vietnamese has no folder at all; both end up marked. The
  // English text that is empty on purpose stays empty and is not marked.
  EXPECT_EQ(FindText(sheet, "both", Language::DE), "translate error");
  EXPECT_EQ(FindText(sheet, "yes", Language::VN), "translate error");
  EXPECT_EQ(FindText(sheet, "none", Language::EN), "");

  const ProcessResult misspelt = bake("yes: Ja\nyse: Ja");
  EXPECT_NE(misspelt.status, 0);
  EXPECT_NE(misspelt.output.find("de/a.yaml:2"), std::string::npos) << misspelt.output;
}

using Languages = EngineTest;

TEST_F(Languages, AStoredChoiceWinsOverTheDevicesLanguage) {
  // Stored -1 means that no choice was made, so the locale decides, with English for one that has
  // no match. A stored 17 beats the German device, while 26 and -7 lie outside the languages'
  // range of 0 to 25 and are ignored.
  const std::tuple<const char*, int, Language> cases[] = {
      {"ko_KR", -1, Language::KR}, {"pt_BR", -1, Language::PT}, {"zh_CN", -1, Language::CH},
      {"zh_TW", -1, Language::EN}, {"he", -1, Language::EN},    {"", -1, Language::EN},
      {"de", 17, Language::HB},    {"de", 26, Language::DE},    {"de", -7, Language::DE},
  };
  for (const auto& [locale, stored, expected] : cases) {
    // This has to be a copy: emplace destroys the old engine, along with the options it holds,
    // before it builds the new one with the changed locale.
    EngineOptions options = m_engine->Options();
    options.locale = locale;
    m_engine.emplace(options);
    Settings::instance().SetInt("LANGUAGE_SAVE_NAME", stored);
    Localization::ChooseStartingLanguage();
    EXPECT_EQ(Localization::currentLanguage(), expected) << locale << ", stored " << stored;
  }
}

TEST_F(Languages, OnlyARealChangeIsAnnouncedAndStored) {
  int changes = 0;
  // The texts change first, and the choice is stored after them.
  bool storedFirst = false;
  Localization::OnChangeLang.Subscribe(Object::Create("label"), [&] {
    ++changes;
    storedFirst = Settings::instance().Has("LANGUAGE_SAVE_NAME");
  });
  // Of the four calls in this test only the change to Japanese is announced and stored. A Steam
  // name sets the language quietly, choosing the same language again changes nothing, and once
  // Japanese is stored the German name has no effect.
  Localization::SetLenguageFromSteam("brazilian", false);
  Localization::SetCurrentLanguage(Language::PT_BR);
  EXPECT_FALSE(Settings::instance().Has("LANGUAGE_SAVE_NAME"));

  Localization::SetCurrentLanguage(Language::JP);
  Localization::SetLenguageFromSteam("german", false);
  EXPECT_EQ(Localization::currentLanguage(), Language::JP);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(storedFirst);
  EXPECT_EQ(Settings::instance().GetInt("LANGUAGE_SAVE_NAME", -1), static_cast<int>(Language::JP));
}

TEST_F(Languages, TheSteamNameMatchesExactlyAndTheStoredChoiceStillWins) {
  // The flag decides what an unknown name does: with it the device's German is used, without it
  // the language stays as it was. Names are compared with their case, so "German" is unknown,
  // while an empty name gives English. A stored language of 0 or more overrides all of this.
  struct Case {
    const char* name;
    bool trySetFromSystem;
    int stored;
    Language expected;
  };
  // The device is German and the language so far Japanese.
  const Case cases[] = {
      {"koreana", false, -1, Language::KR},      {"tchinese", false, -1, Language::CH_T},
      {"brazilian", false, -1, Language::PT_BR}, {"", false, -1, Language::EN},
      {"German", false, -1, Language::JP},       {"klingon", false, -1, Language::JP},
      {"klingon", true, -1, Language::DE},       {"german", false, 17, Language::HB},
      {"klingon", true, 20, Language::BL},
  };
  EngineOptions options = m_engine->Options();
  options.locale = "de_DE.UTF-8";
  m_engine.emplace(options);
  for (const Case& test : cases) {
    Settings::instance().SetInt("LANGUAGE_SAVE_NAME", test.stored);
    // With nothing stored this puts the language back to Japanese, so a name that is ignored shows
    // up as JP and not as the previous case's result.
    Localization::SetLenguageFromSteam("japanese", false);
    Localization::SetLenguageFromSteam(test.name, test.trySetFromSystem);
    EXPECT_EQ(Localization::currentLanguage(), test.expected) << '"' << test.name << "\", stored " << test.stored;
  }
}

TEST_F(Languages, AMissingKeyOrCellSaysSoUnlogged) {
  // The key appears in the text itself, so a gap can be recognised on screen although no error is
  // counted.
  EXPECT_EQ(Localization::GetText("no_such_key"), "<text: no_such_key not found>");
  EXPECT_EQ(Localization::GetText("no_such_key", Language::VN), "<text: no_such_key not found>");
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace zorvath
