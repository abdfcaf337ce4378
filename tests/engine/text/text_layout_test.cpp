/*
 * Lays out short texts and checks the result: which glyphs stand where, how many lines there are,
 * what size the text was shrunk to and whether it fits. LayOutText takes the language from the
 * format or, if that names none, from the one set by SetTextLanguage, which stays set between
 * tests. Line starts are byte offsets into the UTF-8 text.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

namespace zorvath {
namespace {

TextFormat InBox(Vec2 box) { return {.size = 40, .minSize = 22, .box = box}; }

TEST(TextLayout, HasGlyphsForEveryScriptAndOwnsUpToThoseItLacks) {
  for (const char* text : {"Größe şğ ệ", "Привет ґ ң ў", "مرحبا", "שלום", "你好", "こんにちは", "안녕하세요"})
    EXPECT_TRUE(LayOutText(text, {}).hasAllGlyphs) << text;
  EXPECT_FALSE(LayOutText("\U0010fffd", {}).hasAllGlyphs);
  // Invalid UTF-8 must still give something to show rather than nothing.
  EXPECT_FALSE(LayOutText("broken \xff\xc3", {}).glyphs.empty());
}

TEST(TextLayout, WrapsThenShrinksThenAdmitsThatItDoesNotFit) {
  constexpr auto TEXT = "Place a mine under the dummy";
  const TextLayout roomy = LayOutText(TEXT, InBox({360, 120}));
  EXPECT_EQ(roomy.lines, 2);
  EXPECT_EQ(roomy.size, 40);

  const TextLayout tight = LayOutText(TEXT, InBox({420, 44}));
  EXPECT_TRUE(tight.fits);
  EXPECT_LT(tight.size, 40);
  EXPECT_LE(tight.extent.x, 420.5f);

  // Shrinking stops at minSize 22, and fits then says that the text is still too large.
  const TextLayout hopeless = LayOutText(TEXT, InBox({100, 44}));
  EXPECT_FALSE(hopeless.fits);
  EXPECT_EQ(hopeless.size, 22);
}

TEST(TextLayout, KoreanWrapsOnlyBetweenWords) {
  EXPECT_EQ(LayOutText("당신이 나뭇조각을", InBox({220, 400})).lines, 2);
  const TextLayout word = LayOutText("나뭇조각을", InBox({120, 400}));
  EXPECT_EQ(word.lines, 1) << "a word too wide for its box shrinks rather than breaks";
  EXPECT_LT(word.size, 40);
  // A number keeps its unit, and brackets and quotes keep their word, even in a box only 40 wide.
  for (const char* whole : {"5초", "인형(2개)", "“인형”을", "30%의"}) {
    EXPECT_EQ(LayOutText(whole, InBox({40, 400})).lines, 1) << whole;
  }
}

TEST(TextLayout, JapaneseWrapsBetweenPhrases) {
  // Unicode would break "人形を仕|留める" and "「地雷」|のフィニッシュ"; a phrase keeps its particle and its ending.
  const std::tuple<const char*, float, std::vector<std::size_t>> cases[] = {
      {"人形を仕留める", 170, {0, 9}},
      {"「地雷」のフィニッシュ", 260, {0, 15}},
      {"ロケットランチャーを", 400, {0}},
  };
  // Each character here takes 3 bytes, so a line start of 9 lies after 3 characters and one of 15
  // after 5.
  for (const auto& [text, width, starts] : cases) {
    const TextLayout layout = LayOutText(text, {.size = 40, .minSize = 22, .box = {width, 400}, .language = "ja"});
    EXPECT_EQ(layout.lineStarts, starts) << text;
    EXPECT_EQ(layout.size, 40) << text;
  }
  EXPECT_EQ(LayOutText("人形を仕留める", InBox({170, 400})).lineStarts, (std::vector<std::size_t>{0, 12}))
      << "other languages keep the breaks that Unicode allows";
}

TEST(TextLayout, HebrewRunsFromTheRight) {
  const GlyphId first = LayOutText("א", {}).glyphs.at(0).id;
  const TextLayout word = LayOutText("אבג", {});
  EXPECT_EQ(std::ranges::max(word.glyphs, {}, [](const PlacedGlyph& glyph) { return glyph.origin.x; }).id, first);
  // The caret comes after the last letter, which is the leftmost, so its x is negative.
  EXPECT_LT(word.caret.x, 0);
}

TEST(TextLayout, FollowsTheLanguage) {
  SetTextLanguage("ja");
  const GlyphId japanese = LayOutText("直", {}).glyphs.at(0).id;
  SetTextLanguage("zh-CN");
  EXPECT_NE(LayOutText("直", {}).glyphs.at(0).id.index, japanese.index);
  EXPECT_EQ(LayOutText("直", {.language = "ja"}).glyphs.at(0).id, japanese) << "a text of its own language";

  EXPECT_EQ(ToUpper("mine größe мина"), "MINE GRÖSSE МИНА");
  SetTextLanguage("tr");
  EXPECT_EQ(ToUpper("çıkış için"), "ÇIKIŞ İÇİN");
  // The language outlasts the test, so the Turkish rules for i must not be left on.
  SetTextLanguage("en");
}

}  // namespace
}  // namespace zorvath
