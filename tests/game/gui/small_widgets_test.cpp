/*
 * Checks small interface widgets, alone or inside a running game. The first tests spawn a widget
 * from a template or inline description, set it directly and read back its text, size or scale.
 * The later ones steer the game with script commands and read colours, money or interactability,
 * two of them adding their own button under the Canvas.
 */
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/localization.h"
#include "game/grid/weapon_type.h"
#include "game/gui/info.h"
#include "game/gui/log_output.h"
#include "game/gui/simple_progressor.h"
#include "game/ragdoll/ragdoll.h"
#include "support/engine_test.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

using SmallWidgets = EngineTest;

TEST_F(SmallWidgets, AnAmmunitionBarStaysBetweenEmptyAndFull) {
  auto& bar = Template("gui/simple_progressor").Instantiate().Get<SimpleProgressor>();
  // The length is current over max, held between 0 and 1: 9 of 6 stops at 1, -1 of 6 at 0. A max
  // of 0 must give 0 too; a NaN would equal nothing.
  for (auto [current, max, length] : {std::tuple{3, 6, 0.5f}, {9, 6, 1.f}, {-1, 6, 0.f}, {0, 0, 0.f}}) {
    bar.SetVals(current, max);
    EXPECT_EQ(bar.Child("bar").LocalScale().x, length) << current << " of " << max;
  }
}

TEST_F(SmallWidgets, AResizerCountsWrittenLines) {
  Object& label = Spawn("{Text: {size: [200, 10]}, SimpleTextResizer: {m_text: .}}");
  // Each counted line adds 45, so a break makes 90, but a single character counts as no line.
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
  // Overwritten first, the texts can only match below if the event makes both look up their key
  // again.
  for (Text* text : info.GetAllBelow<Text>()) text->SetText("stale");
  Localization::OnChangeLang.Fire();
  EXPECT_EQ(info.Child("panel").Get<Text>().GetText(), "Stop");
  EXPECT_EQ(info.Child("panel/label").Get<Text>().GetText(), "STOP");
}

TEST_F(SmallWidgets, TheHealthPanelRoundsDownToTenthsButNeverToNothing) {
  Object& panel = Spawn(R"(
DummyHealthMultMenu: {m_slider: slider, m_valText: val, m_totalHealthVal: total}
children:
  slider: {extends: gui/kit/slider, with: {onChange: OnSliderValChange}}
  val: {Text: {}}
  total: {Text: {}})");
  // The shown value is 5 times the slider's, cut to tenths: 0.25 gives 1.25, so 1.2. The total is
  // 16100 times the shown value, not the exact one: 19320 rather than 20125.
  for (auto [value, shown, total] : {std::tuple{1.f, "5", "80500"}, {0.25f, "1.2", "19320"}, {0.f, "0.1", "1610"}}) {
    panel.Child("slider").Get<Slider>().SetValue(value);
    EXPECT_EQ(panel.Child("val").Get<Text>().GetText(), shown);
    EXPECT_EQ(panel.Child("total").Get<Text>().GetText(), total);
  }
}

TEST_F(SmallWidgets, TheLogShowsAllThatWasAdded) {
  Object& log = Spawn("{Text: {}, LogOutput: {}}");
  LogOutput::LogAdd("one ");
  LogOutput::LogAdd("two");
  RunFrames(1);
  EXPECT_EQ(log.Get<Text>().GetText(), "one two");
}

using RoomWidgets = PlayTest;

TEST_F(RoomWidgets, TheEleventhTapOnTheHiddenTargetFillsTheNextWallet) {
  Run("skip-tutorials\nmode 1");
  for (int tap = 0; tap < 10; ++tap) Run("click hidden_target");
  EXPECT_FALSE(Ragdoll::m_oneShotArmed);
  Run("click hidden_target\nmenu\nmode 1\nexpect dollars == 15075");
  // The flag is static, so left set it would carry over into later tests in the same process.
  Ragdoll::m_oneShotArmed = false;
}

TEST_F(RoomWidgets, TheTallyLightsAVariantAsItsWeaponUntilTheNextPlay) {
  // A black silhouette turns green.
  const auto isLit = [](int id) {
    const Color color = Object::Named("weapon_tally").Child(Format("weapon{}/picture", id)).Get<Image>().GetColor();
    EXPECT_EQ(color.r, 0);
    EXPECT_EQ(color.a, 1);
    // Black means unlit; any other colour must be this one green, so a wrong tint fails instead of
    // passing as lit.
    if (color.g == 0 && color.b == 0) return false;
    EXPECT_FLOAT_EQ(color.g, 0.9f);
    EXPECT_FLOAT_EQ(color.b, 0.1f);
    return true;
  };
  Run(Format("skip-tutorials\nmode 2\nplay\nhit 1 5 {}", static_cast<int>(MINI_LASER)));
  EXPECT_TRUE(isLit(LASER));
  EXPECT_FALSE(isLit(GUN));
  Run("stop\nplay");
  EXPECT_FALSE(isLit(LASER));
}

TEST_F(RoomWidgets, APictureIsGreyOnceThePointerHasLeftIt) {
  Run("skip-tutorials\nmode 3");
  Object& button = EngineTest::Spawn(R"(
Image: {image: gui/kit/icons.svg#zoom}
Control: {size: [300, 300], onEnter: MouseOver, onExit: MouseOut}
DestroyerButtonImg: {m_img: .})",
                                     &Object::Named("Canvas"));
  button.SetLocalPosition({0, 0});
  // The pointer must enter before it can leave, so it visits the button's middle first.
  Run("mouse move 0 0\nframes 2\nmouse move 6 0\nframes 2");
  EXPECT_NEAR(button.Get<Image>().GetColor().r, 0.5f, 0.01f);
  Run("mouse move 0 0\nframes 2");
  EXPECT_EQ(button.Get<Image>().GetColor().r, 1);
}

class SkinsRoom : public PlayTest {
 protected:
  SkinsRoom() : PlayTest({.features = {"skins"}}) { Run("skip-tutorials\nmode 2"); }
};

TEST_F(SkinsRoom, TheSkinButtonTakesNoClicksWhileTheRoomIsCovered) {
  const Object& button = EngineTest::Spawn(
      "{SkinMenuButton: {m_normalSprite: normal, m_pressedSprite: pressed}, children: {normal: {}, pressed: {}}}",
      &Object::Named("Canvas"));
  Run("frames 2");
  // Checked before the pause, so that the refusal below cannot come from a button that never took
  // clicks.
  EXPECT_TRUE(button.IsActive() && button.Get<Control>().IsInteractable());
  Run("click b_Pause\nframes 2");
  EXPECT_FALSE(button.Get<Control>().IsInteractable());
}

}  // namespace
}  // namespace zorvath
