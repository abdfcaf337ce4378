/*
 * Covers small helpers in three groups: pure functions for geometry, colours and saved lists,
 * behaviours attached to spawned objects, and workbench tools. The pure ones need no engine and
 * run as plain tests. The others spawn objects from YAML text, let frames or seconds pass so that
 * the behaviours can act, and then read the result from the objects' components.
 */
#include "engine/audio/sound_source.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "game/core/geometry.h"
#include "game/core/handy_functions.h"
#include "game/core/hsb_color.h"
#include "game/core/player_money.h"
#include "game/core/save/save_string.h"
#include "game/core/self_destroy.h"
#include "game/core/workbench.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

TEST(Geometry, AnglesHaveTheirSignsAndRanges) {
  // Counterclockwise turns are positive and clockwise ones negative. A half turn is 180 from
  // either side, and a zero vector gives 0 instead of an undefined angle.
  const std::tuple<Vec2, Vec2, float> turns[] = {
      {{1, 0}, {0, 2}, 90}, {{0, 1}, {1, 0}, -90}, {{1, 0}, {-1, 0}, 180}, {{-1, 0}, {1, 0}, 180}, {{0, 0}, {1, 0}, 0}};
  for (const auto& [from, to, angle] : turns) EXPECT_FLOAT_EQ(AngleBetweenVector(from, to), angle);

  // Directions run from 0 up to but not including 360, so straight down is 270 and not -90. The
  // tiny negative y would round to a full 360 in float once 360 is added, and must come out as 0.
  const std::pair<Vec2, float> directions[] = {{{0, -3}, 270}, {{-1, 0}, 180}, {{0, 0}, 90}, {{1, -1e-9f}, 0}};
  for (const auto& [vector, angle] : directions) EXPECT_FLOAT_EQ(GetAngle(vector), angle);
}

TEST(Geometry, TheNearestPointCanBeKeptOnTheSegment) {
  // The point (5, 1) projects to (5, 0), past the segment's end, and the flag pulls it back to (2,
  // 0). The last segment has no length, so a division by its length must be avoided and its single
  // point returned.
  EXPECT_EQ(NearestPointOnLine({0, 0}, {2, 0}, {5, 1}, false), Vec2(5, 0));
  EXPECT_EQ(NearestPointOnLine({0, 0}, {2, 0}, {5, 1}, true), Vec2(2, 0));
  EXPECT_EQ(NearestPointOnLine({1, 1}, {1, 1}, {5, 1}, true), Vec2(1, 1));
}

TEST(HSBColor, GoesRoundTheWheelAndBack) {
  EXPECT_FLOAT_EQ(HSBColor::FromColor({1, 1, 0}).h, 1.f / 6);
  // Black and grey have no hue, so they test the case without saturation, while the others lie
  // around the wheel. The alpha of 0.5 has to survive the trip too.
  for (unsigned rgb : {0x000000, 0x808080, 0xff5a4d, 0xffc531, 0x6fd052, 0x4fe3f0, 0x262c44, 0xa020f0, 0xf02080}) {
    const Color miss = HSBColor::FromColor(Color::Hex(rgb, 0.5f)).ToColor() - Color::Hex(rgb, 0.5f);
    EXPECT_LT(std::abs(miss.r) + std::abs(miss.g) + std::abs(miss.b) + std::abs(miss.a), 1e-5f) << std::hex << rgb;
  }
}

TEST(SaveString, WritesAndReadsAList) {
  // Writing ends every number with a semicolon. Reading is laxer: empty entries are skipped and
  // the last semicolon may be missing, but one entry that is not wholly a number, such as 1x,
  // rejects the entire list.
  EXPECT_EQ(SaveString::FromList({3, -10}), "3;-10;");
  EXPECT_EQ(SaveString::FromString(";3;;-10"), (std::vector{3, -10}));
  EXPECT_EQ(SaveString::FromString("3;1x;"), std::nullopt);
}

using Behaviours = EngineTest;

TEST_F(Behaviours, ACountdownRunsOnlyOnceItIsOn) {
  // A Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
  // reference would dangle.
  const Ref<Object> waiting = Spawn("SelfDestroyIn: {m_time: 0.1}");
  const Ref<Object> ringing = Spawn("SelfDestroyAudioSource: {}");
  // Init starts this countdown of 0.5 seconds: alive after 0.4, gone after 0.6. The other object
  // has a shorter time but was never switched on, so it outlives both runs.
  ringing->Get<SelfDestroyAudioSource>().Init(0.5f);
  RunSeconds(0.4f);
  EXPECT_TRUE(ringing);
  RunSeconds(0.2f);
  EXPECT_FALSE(ringing);
  EXPECT_TRUE(waiting);
}

TEST_F(Behaviours, DressTheirObjects) {
  const Object& object = Spawn(R"(
      Sprite: {color: [1, 1, 1, 0.25]}
      CleanupUI: {m_pc: desktop}
      children:
        desktop: {}
        shadow: {Sprite: {}, SetAlphaAsParentAlpha: {}, RandomSpriteSwaper: {sprites: ["effects/blast.svg#smoke"]}}
        streak: {Trail: {}, RandererLayer: {m_orderInLayer: 7}}
        marker: {Sprite: {}, TestCylinder: {}})");
  RunFrames(1);
  EXPECT_EQ(object.FindChild("desktop"), nullptr);
  EXPECT_EQ(object.Child("shadow").Get<Sprite>().Alpha(), 0.25f);
  // The sprite was declared without an image, so a size above zero shows that one was picked from
  // the list.
  EXPECT_GT(object.Child("shadow").Get<Sprite>().Size().x, 0);
  EXPECT_EQ(object.Child("streak").Get<Drawable>().Order(), 7);
  EXPECT_EQ(object.Child("marker").Get<Drawable>().GetSortingLayer().Name(), "FX");
}

TEST_F(Behaviours, ChoresReachAWholeSubtree) {
  Object& root = Spawn(R"(
      Sprite: {order: 1}
      SoundSource: {}
      children:
        middle:
          children:
            leaf: {Sprite: {order: 1}, Particles: {image: "effects/blast.svg#smoke", duration: 0.1}})");
  const auto& leaf = root.Child("middle/leaf").Get<Sprite>();
  HandyFunctions::SetAlphaRecursevly(root, 0.5f);
  HandyFunctions::SetSortingLayerRecursively(root, "fatality", 10);
  EXPECT_EQ(leaf.Alpha(), 0.5f);
  EXPECT_EQ(leaf.GetSortingLayer().Name(), "fatality");
  // The layer reaches the leaf, but the 10 is added to the root's order only: 1 becomes 11 there,
  // while the leaf keeps its 1.
  EXPECT_EQ(leaf.Order(), 1);
  EXPECT_EQ(root.Get<Sprite>().Order(), 11);

  HandyFunctions::ParticleSystemLoopRecursevly(root, true);
  // One second is far beyond the duration of 0.1, so only the loop flag can keep the emission
  // going.
  RunSeconds(1);
  EXPECT_TRUE(leaf.Get<Particles>().IsEmitting());
  HandyFunctions::StopPS(root);
  EXPECT_FALSE(leaf.Get<Particles>().IsEmitting());

  const Clip click = Clip::WithId("UI_BUTTON");
  // Without a source the call must simply return; the next one, with a source, is what starts the
  // sound.
  HandyFunctions::PlayOneShotWithRandom(nullptr, click, 1, true);
  HandyFunctions::PlayOneShotWithRandom(root.TryGet<SoundSource>(), click, 1, true);
  EXPECT_TRUE(root.Get<SoundSource>().IsPlaying());
}

TEST_F(Behaviours, TypedWordsAreFoundAmongOtherTyping) {
  Spawn("TypedWords: {}");
  for (const char* typed : {"some other keys first plum", "tarsek", "k", "quaxbrindlepo"}) {
    Input::instance().FeedText(typed);
    RunFrames(1);
  }
  EXPECT_EQ(PlayerMoney::GetEuros(), 50);
  // A wallet starts with 75 dollars, so 25000 were added.
  EXPECT_EQ(PlayerMoney::GetDollars(), 25075);
}

using Workbench = EngineTest;

TEST_F(Workbench, APlanetRebuildsAndAGeneratorKeepsOneEffect) {
  Content::instance().Define("grain.yaml", "CircleCollider: {radius: 0.5}");
  const Object& planet = Spawn("Planet: {m_circle: grain}");
  const Object& generator = Spawn("EexplosionGenerator: {m_exp: grain}");
  RunFrames(1);
  EXPECT_EQ(planet.Children().size(), 80u);
  // The new radius makes the planet rebuild. Four children instead of eighty show that the old
  // grains are removed and not added to.
  planet.Get<Planet>().m_radius = 1;
  RunSeconds(5);
  EXPECT_EQ(planet.Children().size(), 4u);
  EXPECT_EQ(generator.Children().size(), 1u);
}

TEST_F(Workbench, TheFrameTimeSettles) {
  const Object& label = Spawn("{Text: {}, FPSDisplay: {}}");
  RunSeconds(4);
  EXPECT_EQ(label.Get<Text>().GetText(), "33.3 ms (30 fps)");
  // Spawning this brings the displayed frame time down to a tenth. The label needs a while to
  // follow, hence the seconds before each check.
  Spawn("VelkinScene: {}");
  RunSeconds(4);
  EXPECT_EQ(label.Get<Text>().GetText(), "3.3 ms (300 fps)");
}

TEST_F(Workbench, ARotatorCarriesItsBody) {
  const Object& body = Spawn("{position: [1, 0], Body: {gravityScale: 0}, rotation: {}}");
  RunFrames(1);
  body.Get<rotation>().F();
  EXPECT_NEAR(AngleOf(body.Position()), 45, 1e-3f);

  body.Get<Body>().SetVelocity({1, 2});
  // The second argument lies one unit left of the body, so the body's offset from it is (1, 0). It
  // lands at (5, 6), which is (0, 1) from the target: the offset has made a quarter turn.
  body.Get<rotation>().Teleport({5, 5}, body.Position() - Vec2(1, 0));
  EXPECT_LT(Distance(body.Position(), {5, 6}), 1e-4f);
  EXPECT_EQ(body.Get<Body>().Velocity(), Vec2(-2, -1));
  EXPECT_NEAR(body.Angle(), 180, 1e-3f);
}

}  // namespace
}  // namespace zorvath
