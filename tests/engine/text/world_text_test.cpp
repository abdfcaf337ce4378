#include "engine/text/world_text.h"

#include "engine/render/camera.h"
#include "engine/render/sketch.h"
#include "support/engine_test.h"
#include "support/same_draw_list.h"

namespace zorvath {
namespace {

class WorldTexts : public EngineTest {
 protected:
  WorldTexts() {
    m_engine->SetScreenSize({400, 400});
    m_camera = &Spawn("Camera: {size: 2, layers: [Default]}").Get<Camera>();
  }

  // What a text made now with these fields looks like, alone in the view.
  DrawList FreshLook(WorldText& kept) const {
    kept.SetEnabled(false);
    Object& fresh = Spawn("WorldText: {outline: 0.2}");
    WorldText& text = fresh.Get<WorldText>();
    text.SetText(kept.GetText());
    text.SetFontSize(kept.Shaped().size);
    DrawList looked = m_camera->Look();
    fresh.Destroy();
    kept.SetEnabled(true);
    return looked;
  }

  Camera* m_camera = nullptr;
};

// A text keeps its layout and its glyphs' pictures from one look to the next: each change shows at the next look.
TEST_F(WorldTexts, ShowEachChangeAtTheNextLook) {
  WorldText& kept = Spawn("WorldText: {text: Ab, fontSize: 40, outline: 0.2}").Get<WorldText>();
  RunFrames(1);
  const std::vector<std::function<void()>> changes{
      [] {},
      [&] { kept.SetText("Abc"); },
      [&] { kept.SetFontSize(60); },
      [&] { m_camera->SetSize(1); },
      [&] { kept.SetText("x"); },
      [&] { m_camera->SetSize(3); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    RunFrames(1);
    const DrawList looked = m_camera->Look();
    const DrawList noted = m_camera->Note().Lay();
    EXPECT_EQ(looked.vertices.size(), 4 * 2 * kept.GetText().size()) << "change " << i;
    ExpectSameList(looked, FreshLook(kept));
    ExpectSameList(noted, looked);
    ASSERT_FALSE(HasFailure()) << "change " << i;
  }
}

// A note takes the drawables as they stand, but the glyphs that it is the first to show go into the atlas in the order
// that a look would have asked for them, so that a recorded frame shows the pictures that a look would have.
TEST_F(WorldTexts, PutNewGlyphsInTheAtlasInTheOrderOfALook) {
  Spawn("WorldText: {text: Q, fontSize: 40, outline: 0, order: 1}");
  Spawn("WorldText: {text: W, fontSize: 40, outline: 0, order: 0}");
  RunFrames(1);
  const Sketch noted = m_camera->Note();
  const DrawList looked = m_camera->Look();
  ExpectSameList(noted.Lay(), looked);
  // The W is drawn first, and its picture lies above the Q's or before it in the same row.
  ASSERT_EQ(looked.vertices.size(), 8);
  const Vec2 w = looked.vertices[2].uv, q = looked.vertices[6].uv;
  EXPECT_TRUE(w.y > q.y || (w.y == q.y && w.x < q.x)) << w.x << " " << w.y << " against " << q.x << " " << q.y;
}

}  // namespace
}  // namespace zorvath
