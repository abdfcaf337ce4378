/*
 * Compares two ways of drawing one view: Camera::Look, which gives a draw list at once, and
 * Camera::Note, which gives a Sketch whose Lay makes the list later. The fixture keeps the objects
 * it adds, so that a test can change them or clear the world between rounds. The first test lays
 * each note in the frame it was taken, for many mixes of material, clip and kind of drawable. The
 * second lays one note after its drawables were altered, and again after they were destroyed.
 */
#include "engine/render/sketch.h"

#include "engine/content/content.h"
#include "engine/particles/particles.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "support/engine_test.h"
#include "support/same_draw_list.h"

namespace zorvath {
namespace {

// A view of the world from -1 to 1.
class Sketches : public EngineTest {
 protected:
  Sketches() {
    m_engine->SetScreenSize({200, 200});
    Spawn("Camera: {size: 1, layers: [Default]}");
    Content::instance().Define("shaders/plain.frag", "void main() { color = tint; }");
  }

  Object& Add(const std::string& yaml) { return *m_added.emplace_back(&Spawn(yaml)); }
  // White unit squares with these fields, side by side.
  void Squares(const std::vector<std::string>& fields) {
    float x = -0.9f;
    for (const std::string& each : fields) {
      // x grows before it is used, so the first square stands at -0.8 and each next one 0.1
      // further right.
      Add(Format("Sprite: {{{}}}\nposition: [{}, 0]", each, x += 0.1f)).Get<Sprite>().SetImage(SpriteImage::White());
    }
  }
  void RemoveAll() {
    // Destroyed objects go when the next frame runs, hence the run at the end. The pointers are
    // dropped before it, as they would dangle after it.
    for (Object* object : m_added) object->Destroy();
    m_added.clear();
    RunFrames(1);
  }

  std::vector<Object*> m_added;
};

// A run ends where the material or clip changes, even for a drawable that draws nothing, or in the middle of one.
TEST_F(Sketches, LayWhatTheirCallsWouldHaveLaidAtOnce) {
  const std::vector<std::vector<std::string>> scenes{
      {"", "", "color: '#ff0000'"},
      {"", "material: plain", ""},
      {"", "material: plain, color: '#00000000'", ""},
      {"", "material: additive", "", "material: additive, color: '#00000000'", "material: additive"},
      {"", "material: {shader: plain, _Tint: 1}", "material: {shader: plain, _Tint: 2}", "material: plain"},
      {"size: [3, 0.5], tiled: true", "size: [0.5, 0.5]", "order: -1"},
  };
  for (const auto& scene : scenes) {
    Squares(scene);
    Add("{ClipBox: {box: [0, -1, 1, 1]}, children: {inside: {Sprite: {material: plain}}}}")
        .Child("inside")
        .Get<Sprite>()
        .SetImage(SpriteImage::White());
    Squares({"", "material: plain"});
    Add("Mesh: {}").Get<Mesh>().Set({{{0, 0}}, {{1, 0}}, {{0, 1}, {2, 2}}}, {0, 1, 2});
    Trail& trail = Add("Trail: {time: 1, width: 0.2}\nposition: [-1, -0.5]").Get<Trail>();
    Particles& sparks =
        Add("Particles: {burst: 8, speed: 1, sizeOverLife: [1, 0.2], alphaOverLife: [1, 0]}").Get<Particles>();
    sparks.SetImage(SpriteImage::White());
    sparks.Play();
    for (int frame = 0; frame < 4; ++frame) {
      trail.object().Move({0.3f, 0.1f});
      RunFrames(1);
      ExpectSameList(Camera::Main().Note().Lay(), Camera::Main().Look());
    }
    ASSERT_FALSE(HasFailure()) << scene.back();
    RemoveAll();
  }
}

// A sketch holds what it draws with, so it can be shown after its drawables have changed or gone.
TEST_F(Sketches, OutliveWhatTheyShow) {
  Squares({"", "material: {shader: plain, _Tint: 1}"});
  Particles& sparks = Add("Particles: {burst: 8, speed: 1, colorOverLife: ['#ff0000', '#0000ff']}").Get<Particles>();
  sparks.SetImage(SpriteImage::Load("platform/icon.svg#icon"));
  sparks.Play();
  RunFrames(2);
  // Both are taken in the same frame, before anything changes, so looked is the yardstick for each
  // later Lay.
  const DrawList looked = Camera::Main().Look();
  const Sketch noted = Camera::Main().Note();

  sparks.SetImages({SpriteImage::White()});
  sparks.Emit(3);
  m_added[1]->Get<Sprite>().material().Set("_Tint", 3.f);
  ExpectSameList(noted.Lay(), looked);
  RemoveAll();
  ExpectSameList(noted.Lay(), looked);
  // Four vertices for each quad: 2 squares and 8 particles make 40. The 3 particles emitted after
  // the note are not among them.
  EXPECT_EQ(looked.vertices.size(), 4 * (2 + 8));
}

}  // namespace
}  // namespace zorvath
