/*
 * Draws small scenes and checks them by the pixels of a screenshot, by the number of draw calls,
 * or by the vertices that the camera's Look gathers without drawing. The fixture sets up the
 * screen and the main camera, and its helpers spawn squares and pictures from text and read back
 * the colour at a point of the world. A test that destroys objects runs a frame before it looks
 * again, so that they are gone by then.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/trail.h"
#include "support/engine_test.h"

namespace zorvath {

// Stands in Pixel's own namespace, outside the unnamed one, because GoogleTest finds it through
// the type of its argument. Without it a failed comparison would not show the four channels as
// numbers.
void PrintTo(const Pixel& p, std::ostream* out) { *out << Format("({}, {}, {}, {})", p.r, p.g, p.b, p.a); }

namespace {

constexpr Pixel BLACK{0, 0, 0, 255}, RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

// A screen of 200 x 200 pixels that shows the world from -1 to 1.
class Drawing : public EngineTest {
 protected:
  // The view is two units high on 200 pixels, so one unit is 100 pixels, and the positions and
  // sizes in the tests count on that.
  Drawing() {
    m_engine->SetScreenSize({200, 200});
    Spawn("Camera: {size: 1, layers: [Default]}");
  }

  // A white unit square with these fields.
  static Sprite& Square(const std::string& fields, const std::string& objectKeys = "") {
    // The outer braces are doubled to come out as text, and the middle pair is the slot: order: 1
    // and depth: 3 give Sprite: {order: 1} with depth: 3 on the next line, as a key of the object
    // and not of the sprite.
    Sprite& sprite = Spawn(Format("Sprite: {{{}}}\n{}", fields, objectKeys)).Get<Sprite>();
    sprite.SetImage(SpriteImage::White());
    return sprite;
  }

  // The image is two units wide and high about the middle, so at a scale of 1 it fills the view.
  static Sprite& Show(std::shared_ptr<Texture> texture) {
    Sprite& sprite = Square("");
    sprite.SetImage({std::move(texture), Rect::Around({0, 0}, {2, 2})});
    return sprite;
  }

  static Pixel PixelAt(Vec2 world) {
    const glm::ivec2 point = Camera::Main().WorldToScreen(world);
    // Screen points count up from the bottom and picture rows down from the top: (-0.5, 0.5) is
    // point (50, 150), which is row 49.
    return Renderer::Screenshot().At(point.x, 199 - point.y);
  }
};

TEST_F(Drawing, SortsByLayerThenOrderThenDepthThenAge) {
  struct Case {
    const char *winner, *winnerKeys, *loser, *loserKeys;
  };
  // The winner is the older of the two, and among equals the younger lies in front, so it can win
  // only by the key under test. Where a layer or an order decides, depth 3 speaks against the
  // winner as well. The last two losers are kept out of sight by the object's own layer, which the
  // camera does not show, and by being inactive.
  for (const Case& c : {Case{"layer: FX, order: -5", "depth: 3", "layer: Back, order: 5", ""},
                        Case{"order: 1", "depth: 3", "order: 0", ""}, Case{"", "depth: -1", "", ""},
                        Case{"", "", "order: 9", "layer: weapon"}, Case{"", "", "order: 9", "active: false"}}) {
    Sprite& winner = Square(Format("color: '#00ff00', {}", c.winner), c.winnerKeys);
    Sprite& loser = Square(Format("color: '#ff0000', {}", c.loser), c.loserKeys);
    EXPECT_EQ(PixelAt({0, 0}), GREEN) << c.winner << " " << c.winnerKeys << " against " << c.loser;
    winner.object().Destroy();
    loser.object().Destroy();
    RunFrames(1);
  }
  Square("color: '#ff0000'");
  Square("color: '#0000ff'");
  EXPECT_EQ(PixelAt({0, 0}), BLUE);
}

// A look starts from the order of the last one, so it must still sort what came, went or moved since.
TEST_F(Drawing, KeepsSortingAsDrawablesComeGoAndMoveBetweenLooks) {
  std::vector<Sprite*> squares;  // in the order they came, each named by its red
  int named = 0;
  // The red channel serves as the name, which leaves room for 255 squares; 40 at first and 4 in
  // each of 8 rounds make 72.
  const auto add = [&](int order) {
    squares.push_back(&Square(Format("color: '#{:02x}0000', order: {}", ++named, order)));
  };
  const auto reds = [](const std::vector<Sprite*>& backToFront) {
    std::vector<int> named;
    for (const Sprite* square : backToFront) named.push_back(static_cast<int>(std::lround(square->GetColor().r * 255)));
    return named;
  };
  const auto looked = [] {
    std::vector<int> named;
    // A square has four vertices, so the first of each four names it, and the list runs from back
    // to front.
    const DrawList list = Camera::Main().Look();
    for (std::size_t i = 0; i < list.vertices.size(); i += 4) named.push_back(list.vertices[i].color.r);
    return named;
  };
  // A fixed seed and a plain remainder give the same moves on every run and with every standard
  // library, so a failure can be repeated.
  std::mt19937 random(7);
  const auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
  for (int i = 0; i < 40; ++i) add(pick(12));
  for (int round = 0; round < 8; ++round) {
    std::vector<Sprite*> expected = squares;
    // The squares are kept by age, and a stable sort leaves those of equal order that way. Forty
    // squares share twelve orders, so there are ties to get wrong.
    std::ranges::stable_sort(expected, {}, &Sprite::Order);
    ASSERT_EQ(looked(), reds(expected)) << "round " << round;
    for (int i = 0; i < 5; ++i) squares[pick(std::ssize(squares))]->SetOrder(pick(12));
    for (int i = 0; i < 3; ++i) {
      const auto gone = squares.begin() + pick(std::ssize(squares));
      (*gone)->object().Destroy();
      squares.erase(gone);
    }
    RunFrames(1);
    // Added after the frame, these meet the next look without a frame in between.
    for (int i = 0; i < 4; ++i) add(pick(12));
  }
}

TEST_F(Drawing, OnlyLiveDrawablesAreDrawnThroughDeactivationAndDestruction) {
  Sprite& hidden = Square("");
  Sprite& disabled = Square("");
  Square("");
  const auto quads = [] { return Camera::Main().Look().vertices.size() / 4; };
  // Three squares, one after two are switched off, two once the first is back. When that one is
  // destroyed and the other enabled, it is two again.
  EXPECT_EQ(quads(), 3);
  hidden.object().SetActive(false);
  disabled.SetEnabled(false);
  EXPECT_EQ(quads(), 1);
  hidden.object().SetActive(true);
  EXPECT_EQ(quads(), 2);
  hidden.object().Destroy();
  RunFrames(1);
  disabled.SetEnabled(true);
  EXPECT_EQ(quads(), 2);
}

TEST_F(Drawing, DifferentImagesAndAdditiveLightShareOneDrawCall) {
  // The two images take turns, so a new call at each change of image would make 2000 of them.
  for (int i = 0; i < 1000; ++i) {
    Square("", "position: [0, 1.2]").SetImage(SpriteImage::Load("platform/icon.svg#icon"));
    Square("color: '#ff0000'");
  }
  Square("color: '#00ff00', material: additive");
  // Red and the green light add up to yellow. This also draws the scene whose calls are counted
  // next.
  EXPECT_EQ(PixelAt({0, 0}), (Pixel{255, 255, 0, 255}));
  EXPECT_EQ(Renderer::DrawCalls(), 1);
}

// The calls of pictures drawn at half their size or more leave out the driver's search for a smaller level, which would
// find none there.
TEST_F(Drawing, OnlyAPictureDrawnAtUnderHalfItsSizeTakesItsSmallerLevels) {
  // Columns of one pixel, black and white by turns, whose smaller levels are grey.
  const auto stripes = [](int side) {
    Picture picture(side, side, BLACK);
    for (int y = 0; y < side; ++y) {
      for (int x = 1; x < side; x += 2) picture.At(x, y) = {255, 255, 255, 255};
    }
    return Texture::FromPicture(std::move(picture));
  };
  Show(stripes(300)).object().SetLocalScale({1.2f, 1.2f});     // 1.25 of its pixels to one of the screen's
  Show(stripes(1000)).object().SetLocalScale({0.23f, 0.23f});  // 22 to one
  const Picture shot = Renderer::Screenshot();
  // The least and greatest red along a row. At y 0 the row stays inside the small picture, which
  // reaches 0.23 to either side; at y 0.6 it meets the large one alone.
  const auto reds = [&shot](float y, float fromX, float toX) {
    std::vector<int> row;
    for (int x = Camera::Main().WorldToScreen({fromX, y}).x; x <= Camera::Main().WorldToScreen({toX, y}).x; ++x) {
      row.push_back(shot.At(x, 199 - Camera::Main().WorldToScreen({0, y}).y).r);
    }
    return std::ranges::minmax(row);
  };
  const auto small = reds(0, -0.2f, 0.2f), large = reds(0.6f, -0.5f, 0.5f);
  // Black and white average to about 127, so a narrow band round it means that smaller levels were
  // used. The large picture must keep its contrast, and the two ways of drawing cost one call
  // each.
  EXPECT_GE(small.min, 125);
  EXPECT_LE(small.max, 131);
  EXPECT_GT(large.max - large.min, 100);
  EXPECT_EQ(Renderer::DrawCalls(), 2);
}

TEST_F(Drawing, PicturesStandUprightWhetherPackedOrAloneAndCanBeRewritten) {
  for (const int side : {64, 1100}) {
    const auto texture = Texture::FromPicture({side, side, BLUE});
    // Written before the picture is first drawn, while the green below comes after it has been on
    // the screen; both must show. Row 0 is the top, so red belongs in the upper left quarter.
    texture->Write(0, 0, {side / 2, side / 2, RED});
    Show(texture);
    EXPECT_EQ(PixelAt({-0.5f, 0.5f}), RED) << side;
    EXPECT_EQ(PixelAt({-0.5f, -0.5f}), BLUE) << side;
    texture->Write(side / 2, side / 2, {side / 2, side / 2, GREEN});
    EXPECT_EQ(PixelAt({0.5f, -0.5f}), GREEN) << side;
    EXPECT_EQ(PixelAt({-0.99f, 0.99f}), RED) << "the edge took colour from elsewhere";
  }
}

// What an opaque panel drawn later hides is left out, so the panel must go on hiding it whatever becomes of it.
TEST_F(Drawing, APanelHidesWhatLiesUnderItOnlyWhileItLetsNoLightThrough) {
  constexpr Vec2 MIDDLE{0, 0}, CORNER{0.9f, 0.9f};
  struct Case {
    const char* what;
    std::function<void(Sprite& panel, Texture& picture)> change;
    Vec2 look;
    bool redShows;
  };
  const std::vector<Case> cases{
      {"as it is", [](Sprite&, Texture&) {}, MIDDLE, false},
      {"with a hole written into its picture",
       [](Sprite&, Texture& picture) {
         // Pixels 28 to 35 of 64 are the middle of the picture, about 0.125 of the world to either
         // side of the point looked at.
         picture.Write(28, 28, {8, 8, Pixel{0, 0, 0, 0}});
       },
       MIDDLE, true},
      {"tinted to let light through", [](Sprite& panel, Texture&) { panel.SetAlpha(0.5f); }, MIDDLE, true},
      {"turned off the view's corners", [](Sprite& panel, Texture&) { panel.object().SetAngle(45); }, CORNER, true},
  };
  for (const Case& c : cases) {
    // Red in the middle and in a corner, under a blue panel that fills the view.
    Sprite& middle = Square("color: '#ff0000'", "scale: [0.2, 0.2]");
    Sprite& corner = Square("color: '#ff0000'", "position: [0.9, 0.9]\nscale: [0.1, 0.1]");
    const auto picture = Texture::FromPicture({64, 64, BLUE});
    Sprite& panel = Show(picture);
    // The scene is drawn once with the panel whole, so that whatever was settled about it then has
    // to give way to the change.
    EXPECT_EQ(PixelAt(c.look), BLUE) << "before it is " << c.what;
    c.change(panel, *picture);
    // Half the light of a tinted panel mixes with the red, so the test asks for some red and not
    // for an exact colour.
    EXPECT_EQ(PixelAt(c.look).r > 0, c.redShows) << c.what;
    for (Sprite* sprite : {&middle, &corner, &panel}) sprite->object().Destroy();
    RunFrames(1);
  }
}

TEST_F(Drawing, KeepsDrawingTheRightPicturesWhenTheAtlasOverflows) {
  Sprite& sprite = Square("");
  // Twenty-four pictures of a million pixels, one after another in the same sprite. Each has its
  // own shade, so a picture found in another's place would show.
  for (std::uint8_t shade = 1; shade < 25; ++shade) {
    const Pixel color{shade, 0, 0, 255};
    sprite.SetImage({Texture::FromPicture({1000, 1000, color}), SpriteImage::White().Bounds()});
    ASSERT_EQ(PixelAt({0, 0}), color);
  }
}

TEST_F(Drawing, ARenderedTextureKeepsTheMomentOfTheRequest) {
  // The camera is disabled and looks at a layer that the main one does not show, so red can reach
  // the screen only through the target.
  Camera& camera = Spawn("Camera: {enabled: false, size: 1, targetSize: [8, 8], layers: [weapon]}").Get<Camera>();
  Sprite& subject = Square("color: '#ff0000'", "layer: weapon\nposition: [-0.5, 0.5]");
  camera.Render();
  // The subject goes before anything has been read or shown from the target, which must still hold
  // it as it was when Render was called.
  subject.object().Destroy();
  RunFrames(1);

  Show(camera.Target());
  EXPECT_EQ(PixelAt({-0.5f, 0.5f}), RED);
  // The subject covers the upper left quarter of the view, which is columns and rows 0 to 3 of the
  // 8 by 8 target; row 6 lies below it.
  EXPECT_EQ(camera.Target()->Read().At(1, 1), RED);
  EXPECT_EQ(camera.Target()->Read().At(1, 6), BLACK);
}

TEST_F(Drawing, NestedClipBoxesCutTheirSubtreeOnly) {
  // The outer box leaves the right half and the inner one the upper half, so the red square shows
  // only in the upper right. The blue one has no clip box above it and shows wherever red is cut
  // away.
  Object& outer = Spawn("ClipBox: {box: [0, -1, 1, 1]}\nchildren: {inner: {ClipBox: {box: [-1, 0, 1, 1]}}}");
  Square("color: '#0000ff'");
  Square("color: '#ff0000'").object().SetParent(&outer.Child("inner"));
  EXPECT_EQ(PixelAt({0.2f, 0.2f}), RED);
  EXPECT_EQ(PixelAt({-0.2f, 0.2f}), BLUE);
  EXPECT_EQ(PixelAt({0.2f, -0.2f}), BLUE);
}

TEST_F(Drawing, ShadersGetTheirOwnParametersAndWhatIsBehind) {
  Content::instance().Define(
      "shaders/shift.frag", "uniform vec2 _By; uniform vec4 _Add; void main() { color = Behind(world + _By) + _Add; }");
  Square("color: '#ff0000'", "position: [-0.5, 0.5]");
  // The lens covers 0 to 1 both ways and shows what lies 0.4 to its left: at 0.2 it finds the red
  // square at -0.2, at 0.8 the empty 0.4.
  Sprite& lens = Square("material: {shader: shift, _By: [-0.4, 0]}", "position: [0.5, 0.5]");
  Sprite& copy = lens.object().Clone().Get<Sprite>();
  copy.object().Move({0, -1});
  // Set on the copy alone. The black seen through the first lens shows that the two do not share
  // their parameters, and that one left unset adds nothing.
  copy.material().Set("_Add", Color{0, 1, 0, 0});
  EXPECT_EQ(PixelAt({0.2f, 0.5f}), RED);
  EXPECT_EQ(PixelAt({0.8f, 0.5f}), BLACK);
  EXPECT_EQ(PixelAt({0.8f, -0.5f}), GREEN);
}

TEST_F(Drawing, EveryShaderCompilesAndABrokenOneNamesItsFileAndLine) {
  for (const std::string& path : Content::instance().List(".frag")) {
    Square("material: " + std::filesystem::path(path).stem().string());
  }
  Renderer::DrawOffscreen();
  // Checked before the broken shader is defined, so that its error cannot be taken for one of the
  // others.
  ASSERT_EQ(ErrorCount(), 0) << LastError();

  Content::instance().Define("shaders/broken.frag", "void main() {\n  color = nonsense;\n}");
  Square("material: broken");
  Renderer::DrawOffscreen();
  ExpectError("shaders/broken.frag: 0:2");
}

TEST_F(Drawing, AStrayMeshIndexIsReportedAndTheRestIsDrawn) {
  // Three corners allow the indices 0 to 2, so 3 has none to name.
  Spawn("Mesh: {}").Get<Mesh>().Set({{}, {}, {}}, {0, 1, 3});
  Square("color: '#ff0000'");
  EXPECT_EQ(PixelAt({0, 0}), RED);
  ExpectError("a triangle lacks a corner");
}

TEST_F(Drawing, ATrailFollowsItsObjectAndRunsOut) {
  Trail& trail = Spawn("Trail: {time: 0.2, width: 0.2, color: '#00ff00'}\nposition: [-1, 0]").Get<Trail>();
  for (int frame = 0; frame < 15; ++frame) {
    trail.object().Move({0.1f, 0});
    RunFrames(1);
  }
  // Fifteen steps of 0.1 end at 0.5. The path at 0 is younger than the 0.2 seconds a trail lasts,
  // the path at -0.2 is older.
  EXPECT_EQ(PixelAt({0, 0}), GREEN);
  EXPECT_EQ(PixelAt({-0.2f, 0}), BLACK);
  trail.SetEmitting(false);
  RunSeconds(0.3f);
  EXPECT_TRUE(trail.IsEmpty());
}

TEST_F(Drawing, ABrokenTrailLeavesItsPathToRunOutAndDrawsNoStreakAcrossTheJump) {
  Trail& trail = Spawn("Trail: {time: 0.2, width: 0.2, color: '#00ff00'}\nposition: [-1, 0]").Get<Trail>();
  for (int frame = 0; frame < 8; ++frame) {
    trail.object().Move({0.1f, 0});
    RunFrames(1);
  }
  // Broken before the jump, or the trail would join both ends. The old path stops at -0.2 and the
  // new one runs from 0.5 to 0.6, so 0.15 lies in the gap.
  trail.Break();
  trail.object().SetPosition({0.5f, 0});
  for (int frame = 0; frame < 2; ++frame) {
    trail.object().Move({0.05f, 0});
    RunFrames(1);
  }
  EXPECT_EQ(PixelAt({-0.3f, 0}), GREEN);
  EXPECT_EQ(PixelAt({0.15f, 0}), BLACK);
  EXPECT_EQ(PixelAt({0.58f, 0}), GREEN);
  trail.SetEmitting(false);
  RunSeconds(0.3f);
  EXPECT_TRUE(trail.IsEmpty());
  EXPECT_EQ(PixelAt({-0.3f, 0}), BLACK);
}

TEST_F(Drawing, OnlyTheTilesInViewAreMade) {
  Square("size: [10000, 10000], tiled: true");
  // The view is two units wide and high and its edges fall on those of the unit tiles, so it takes
  // 2 by 2 tiles of four vertices, out of a hundred million.
  EXPECT_EQ(Camera::Main().Look().vertices.size(), 4 * 4);
}

TEST_F(Drawing, BakedSpritesKnowTheirPivotAndAMissingOneIsNamed) {
  const Rect wall = SpriteImage::Load("core/background/lab.svg#wall").Bounds();
  EXPECT_LT(Distance(wall.min, {-9.6f, -4.55f}) + Distance(wall.max, {9.6f, 4.05f}), 1e-4f);
  EXPECT_THROW(SpriteImage::Load("core/background/lab.svg#wal"), Error);
}

TEST_F(Drawing, PngFilesSurviveTheRoundTripAndDamageIsRefused) {
  Picture picture(3, 2, BLUE);
  // One odd pixel in a corner of a picture that is not square, so that swapped or mirrored rows
  // and columns would show.
  picture.At(2, 0) = RED;
  const auto file = m_data.Path() / "picture.png";
  WritePng(picture, file);
  EXPECT_EQ(ReadPng(file).value().pixels, picture.pixels);
  // A PNG's signature and header take 33 bytes, so they survive the cut, and it is the picture
  // data that falls short.
  std::filesystem::resize_file(file, 60);
  EXPECT_FALSE(ReadPng(file));
}

}  // namespace
}  // namespace zorvath
