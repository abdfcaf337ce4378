/*
 * Spawns one scene with the kit's controls and texts in many scripts, and another with sprites,
 * particles and a trail, runs a few frames and inspects the picture. The checks are that it takes
 * few draw calls, that white text really reached the pixels, and that each text fits its box and
 * has all its glyphs. A change to the batching, the fonts or the kit's prefabs can fail it.
 */
#include <cmath>
#include <cstdlib>

#include "engine/render/renderer.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

// The left panel shows the controls, among them a long caption and a disabled button; the right
// one holds texts that need right-to-left order, joined letters, other fonts or line breaks. The
// texts are part of the check, so a longer one must still fit its size.
constexpr auto GALLERY = R"(
layer: UI
Canvas: {}
children:
  left:
    extends: gui/kit/panel
    with: {size: [1100, 800]}
    position: [-380, 90]
    children:
      title: {extends: gui/kit/title, with: {text: CONTROLS}, position: [0, 394]}
      close: {extends: gui/kit/round_button, position: [524, 374]}
      go: {extends: gui/kit/button, with: {text: PLAY, face: gui/kit/controls.svg#button_green}, position: [-270, 320]}
      long: {extends: gui/kit/button, with: {text: A RATHER LONG CAPTION}, position: [-270, 210]}
      off: {extends: gui/kit/button, with: {text: LOCKED}, position: [-270, 100], Button: {interactable: false}}
      icons:
        position: [-270, -10]
        Layout: {cell: [104, 90]}
        children:
          a: {extends: gui/kit/icon_button, with: {icon: gui/kit/icons.svg#gear}}
          b: {extends: gui/kit/icon_button, with: {icon: gui/kit/icons.svg#trash, face: gui/kit/controls.svg#button_red}}
      bar: {extends: gui/kit/bar, with: {fill: 0.6}, position: [-270, -110]}
      slider: {extends: gui/kit/slider, with: {width: 400, value: 0.35}, position: [-270, -200]}
      field: {extends: gui/kit/text_field, with: {size: [940, 88], textSize: [880, 64]}, position: [0, -320]}
      list:
        extends: gui/kit/dropdown
        with: {options: [English, Русский, 日本語, العربية, Deutsch, Türkçe, 한국어]}
        position: [230, 320]
  right:
    extends: gui/kit/panel
    with: {size: [720, 800]}
    position: [570, 90]
    children:
      texts:
        Layout: {cell: [600, 92], columns: 1}
        children:
          latin: {Text: {size: [600, 96], fontSize: 44, text: "Größe, ığş, Tiếng Việt 1 275"}}
          cyrillic: {Text: {size: [600, 96], fontSize: 44, text: "Новый рекорд! Їжак, Көңүл"}}
          arabic: {Text: {size: [600, 96], fontSize: 44, text: "رقم قياسي جديد: 8050"}}
          hebrew: {Text: {size: [600, 96], fontSize: 44, text: "שיא חדש: 8050!"}}
          chinese: {Text: {size: [600, 96], fontSize: 44, text: "新纪录！放置一颗地雷"}}
          japanese: {Text: {size: [600, 96], fontSize: 44, text: "新記録！地雷を置こう"}}
          korean: {Text: {size: [600, 96], fontSize: 44, text: "신기록! 지뢰를 놓으세요"}}
          wrapped:
            Text: {size: [600, 96], align: left, color: "#ffc531",
                   text: "A paragraph breaks at its spaces, and when it is still too tall it shrinks until it fits."}
)";

// Below the panels, in the world: sprites turned and mirrored, a blast, a steady flame and a trail.
constexpr auto WORLD = R"(
position: [0, -4.45]
children:
  mine: {position: [-8.5, 0], Sprite: {image: weapons/lab/mine/mine.svg#icon}}
  gun: {position: [-6.7, 0], angle: 30, Sprite: {image: weapons/lab/gun/gun.svg#icon}}
  mirrored: {position: [-4.9, 0], scale: [-1, 1], Sprite: {image: weapons/lab/gun/gun.svg#icon}}
  blast: {extends: effects/explosion, position: [-2.8, 0], scale: 0.6}
  flame:
    position: [-0.9, -0.6]
    Particles:
      {image: effects/blast.svg#fireball, rate: 40, loop: true, direction: 90, cone: 30, speed: [1, 2], lifetime: 0.6,
       size: [0.3, 0.5], sizeOverLife: [1, 0.6, 0], colorOverLife: ["#ffffff", "#ffc531", "#e08a70"]}
  comet:
    position: [1, 0]
    Trail: {time: 0.5, width: 0.25, color: "#3ce0ff"}
)";

using Kit = EngineTest;

// Set ZORVATH_GALLERY to a file name to look at the picture.
TEST_F(Kit, DrawsEveryControlScriptAndEffectInAFewCalls) {
  // The background is not white, so it can't add to the count of white pixels below.
  Spawn("Camera: {background: \"#88a0b9\"}");
  Object& gallery = Spawn(GALLERY);
  // Opened so that its list is drawn as well, with option names in several scripts.
  gallery.Child("left/list").Get<Dropdown>().Open();
  gallery.Child("left/field").Get<TextField>().SetText("My room");
  // Selecting the field puts it in the state it has while someone types.
  gallery.Child("left/field").Get<TextField>().Select();
  Object& comet = Spawn(WORLD).Child("comet");
  for (int frame = 0; frame < 12; ++frame) {
    // A trail shows only behind something that moves, so the comet is led along a wave from x = 1
    // to 6.5, one step a frame.
    comet.SetLocalPosition({1 + 0.5f * static_cast<float>(frame), 0.5f * std::sin(static_cast<float>(frame) / 2)});
    RunFrames(1);
  }

  const Picture picture = Renderer::Screenshot();
  if (const char* file = std::getenv("ZORVATH_GALLERY")) WritePng(picture, file);
  // Sprites, text, particles and the trail have to share batches; anything that can't join its
  // neighbours' batch raises the count.
  EXPECT_LE(Renderer::DrawCalls(), 6);
  // Only pure white counts, so the blended edges of the glyphs are left out, and missing text
  // would leave far too few pixels.
  EXPECT_GT(std::ranges::count(picture.pixels, Pixel{255, 255, 255, 255}), 20'000) << "white glyphs";
  // The world scene has no text, so the gallery alone is searched.
  for (const Text* text : gallery.GetAllBelow<Text>())
    EXPECT_TRUE(text->Shaped().fits && text->Shaped().hasAllGlyphs) << text->GetText();
}

}  // namespace
}  // namespace zorvath
