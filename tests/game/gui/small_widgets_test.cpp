#include "engine/ui/text.h"
#include "game/core/localization.h"
#include "game/gui/info.h"
#include "game/gui/simple_progressor.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

using SmallWidgets = EngineTest;

TEST_F(SmallWidgets, AnAmmunitionBarStaysBetweenEmptyAndFull) {
  auto& bar = Template("gui/simple_progressor").Instantiate().Get<SimpleProgressor>();
  for (auto [current, max, length] : {std::tuple{3, 6, 0.5f}, {9, 6, 1.f}, {-1, 6, 0.f}, {0, 0, 0.f}}) {
    bar.SetVals(current, max);
    EXPECT_EQ(bar.Child("bar").LocalScale().x, length) << current << " of " << max;
  }
}

TEST_F(SmallWidgets, AResizerCountsWrittenLines) {
  Object& label = Spawn("{Text: {size: [200, 10]}, SimpleTextResizer: {m_text: .}}");
  for (auto [text, height] : {std::pair{"a", 0}, {"ab", 45}, {"a\nb", 90}}) {
    label.Get<Text>().SetText(text);
    label.Get<SimpleTextResizer>().UpdateSize();
    EXPECT_EQ(label.Get<Text>().Size(), Vec2(200, height)) << text;
  }
}

TEST_F(SmallWidgets, TextsAreLookedUpAgainWhenTheLanguageChangesEvenWhileHidden) {
  Object& info = Spawn(R"(
Info: {m_infoObj: panel, m_textID: stop_play}
children:
  panel:
    Text: {}
    children:
      label: {extends: gui/kit/label, with: {key: stop_play, upper: true}})");
  RunFrames(1);
  EXPECT_FALSE(info.Child("panel").IsActive());
  for (Text* text : info.GetAllBelow<Text>()) text->SetText("stale");
  Localization::OnChangeLang.Fire();
  EXPECT_EQ(info.Child("panel").Get<Text>().GetText(), "Stop");
  EXPECT_EQ(info.Child("panel/label").Get<Text>().GetText(), "STOP");
}

}  // namespace
}  // namespace zorvath
