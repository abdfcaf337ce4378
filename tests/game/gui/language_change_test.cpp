#include "engine/text/text_block.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "game/core/localization.h"
#include "game/gui/localized_text.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

using LanguageChange = PlayTest;

// Every text with a key on every open screen, and the achievement cards that the code writes, are in the language.
void ExpectEverythingShownIn(Language language) {
  ASSERT_EQ(Localization::currentLanguage(), language);
  int shown = 0;
  for (const LocalizedText* localized : Object::Named("Canvas").GetAllBelow<LocalizedText>()) {
    if (!localized->object().IsActive() || localized->Key().empty()) continue;
    const std::string text = Localization::GetText(localized->Key(), language);
    EXPECT_EQ(localized->Get<TextBlock>().GetText(), localized->Upper() ? ToUpper(text) : text)
        << localized->object().Path();
    ++shown;
  }
  EXPECT_GT(shown, 10);
  EXPECT_EQ(TextLanguage(), InfoOf(language).tag);
}

TEST_F(LanguageChange, RedrawsTheMenuAndThePausedRoomBehindIt) {
  Run("skip-tutorials\nclick option\nseconds 0.5\nclick lang\nclick 2");
  ExpectEverythingShownIn(Language::DE);

  // Russian lies a little down the list, at the right of the paused room.
  Run("mode 1\nclick b_Pause\nseconds 0.5\nclick option\nseconds 0.5\nclick lang\nseconds 0.5");
  Run("drag 6.4 -1.8 6.4 1.6 0.5\nseconds 0.6\ndrag 6.4 -1.8 6.4 1.6 0.5\nseconds 0.6\nclick 8");
  ExpectEverythingShownIn(Language::RU);
  const Object& card = Object::Named("Canvas/BaseGUI_mobile/achievement_1/body");
  EXPECT_EQ(card.Child("caption").Get<TextBlock>().GetText(), Localization::GetText("ach_1", Language::RU));
  EXPECT_EQ(card.Child("description2_bg/description").Get<TextBlock>().GetText(),
            Localization::GetText("ach_1_description", Language::RU));
}

// In a Chinese menu, the Japanese, Korean and traditional Chinese names keep their own letter forms.
TEST_F(LanguageChange, TheListOfLanguagesSetsEachNameInItsOwnLanguage) {
  Run("skip-tutorials\nlanguage 10\nclick option\nseconds 0.5\nclick lang\nseconds 0.5");
  const auto fontOf = [](const TextLayout& layout) { return layout.glyphs.at(0).id.font; };
  int checked = 0;
  for (zorvath::Text* text : Object::Named("Canvas").GetAllBelow<zorvath::Text>()) {
    for (const Language language : {Language::JP, Language::KR, Language::CH_T}) {
      if (text->GetText() != InfoOf(language).ownName) continue;
      const TextLayout own = LayOutText(text->GetText(), {.language = std::string(InfoOf(language).tag)});
      EXPECT_EQ(fontOf(text->Shaped()), fontOf(own)) << text->GetText();
      EXPECT_NE(fontOf(text->Shaped()), fontOf(LayOutText(text->GetText(), {}))) << text->GetText();
      ++checked;
    }
  }
  EXPECT_EQ(checked, 3);
}

}  // namespace
}  // namespace zorvath
