/*
 * Plays the game at 960 by 540 and checks what its cameras show, by comparing positions and sizes
 * or by reading single pixels of a screenshot. The camera, outline, mask and screenshot objects
 * are shared instances, so a test changes one, runs some frames and then looks again. The frames
 * matter, since easing, following, shaking and masks advance with them. Pixel tests place plainly
 * coloured squares in the room, whose layers decide whether a camera shows them.
 */
#include "engine/render/camera.h"

#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sketch.h"
#include "engine/render/sprite.h"
#include "game/core/game.h"
#include "game/core/save/data_folder.h"
#include "game/grid/weapon_type.h"
#include "game/ragdoll/camera/main_camera.h"
#include "game/ragdoll/camera/mask_manager.h"
#include "game/ragdoll/camera/outline.h"
#include "game/ragdoll/camera/screenshot_camera.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

class Cameras : public PlayTest {
 protected:
  Cameras() : PlayTest({.screenSize = {960, 540}}) { Run("skip-tutorials"); }

  // Converts the world point to a screen point and flips its height, because the screen counts up
  // from the bottom and the picture's rows count down from the top. In a picture 540 high, a point
  // at height 0 is read from row 539.
  static Pixel PixelAt(Vec2 world) {
    const glm::ivec2 point = Camera::Main().WorldToScreen(world);
    const Picture screen = Renderer::Screenshot();
    return screen.At(point.x, screen.height - 1 - point.y);
  }

  // The layer settles which cameras and masks concern the square, and the sorting layer what it is
  // drawn in front of. The object stays in the room after the call.
  static Object& Square(Vec2 position, Color color, Layer layer, SortingLayer sortingLayer) {
    Object& object = Object::Create("square");
    object.SetPosition(position);
    object.SetLayer(layer);
    Sprite& sprite = object.Add<Sprite>();
    sprite.SetImage(SpriteImage::White());
    sprite.SetColor(color);
    sprite.SetSortingLayer(sortingLayer);
    return object;
  }

  // Keeps the dummy at one place for a while, whatever gravity wants.
  void HoldDummyAt(Vec2 place, int frames) {
    // Place and speed are set anew before each single frame, so a fall can never build up over
    // more than one.
    for (int i = 0; i < frames; ++i) Run(Format("move-dummy {} {}\npush-dummy 0 0\nframes 1", place.x, place.y));
  }
};

TEST_F(Cameras, TheWholeCanvasFitsEveryScreenShape) {
  struct Case {
    Vec2 screen;
    float size, scale;
    Vec2 spare;
  };
  // A wider screen keeps the size and gains spare room at the sides: (2400 - 1920) / 2 = 240. A
  // squarer one must still fit the width, so the size grows to 9.6 * 768 / 1024 = 7.2. At a scale
  // of 1024 / 1920 its height is 1440 canvas units, which leaves (1440 - 1080) / 2 = 180 above and
  // below.
  for (const Case& c : {Case{{1920, 1080}, 5.4f, 1, {0, 0}}, Case{{2400, 1080}, 5.4f, 1, {240, 0}},
                        Case{{1024, 768}, 7.2f, 1024.f / 1920, {0, 180}}}) {
    Engine::instance().SetScreenSize(c.screen);
    // The size is compared exactly, so the view gets time to settle after the change of screen.
    RunSeconds(3);
    EXPECT_FLOAT_EQ(MainCamera::instance().GetSize(), c.size);
    EXPECT_NEAR(MainCamera::GAME_SCALE_X, c.scale, 1e-4);
    EXPECT_LT(Distance({MainCamera::HALF_DELTA_X, MainCamera::HALF_DELTA_Y}, c.spare), 0.01f);
    EXPECT_LT(Distance(Camera::Main().ScreenToWorld(c.screen / 2.f), {0, -0.4f}), 1e-4f);
  }
}

// Leaving a mode or a finishing scene centres the camera on the origin, and the next frame brings it back to rest.
TEST_F(Cameras, AResetCentresTheCameraUntilTheNextFrame) {
  MainCamera& camera = MainCamera::instance();
  // The plus signs turn both lambdas into plain function pointers. Without them the two would have
  // different types and could not share one list.
  for (const auto reset : {+[](MainCamera& c) { c.ResetCameraPosition(); }, +[](MainCamera& c) { c.NormalMode(); }}) {
    reset(camera);
    EXPECT_EQ(Camera::Main().Position(), Vec2(0, 0));
    RunFrames(1);
    EXPECT_EQ(Camera::Main().Position(), Vec2(0, -0.4f));
  }
}

TEST_F(Cameras, AMenuClosedHalfwayLetsTheViewComeBack) {
  MainCamera& camera = MainCamera::instance();
  camera.GoToMenu();
  RunFrames(8);
  // Eight frames in, the view is past its game size of 5.4 but has had no time to be checked
  // against the full menu size of 7.02.
  EXPECT_GT(camera.GetSize(), 5.5f);
  camera.GoToGame();
  RunSeconds(3);
  EXPECT_FLOAT_EQ(camera.GetSize(), 5.4f);
  camera.GoToMenu();
  RunSeconds(3);
  EXPECT_FLOAT_EQ(camera.GetSize(), 5.4f * 1.3f);
}

// The end of a finishing scene stops the view's easing for a menu, or back for the game, where it has got to.
TEST_F(Cameras, TheEndOfAFinishingSceneStopsTheMenuEasingWhereItIs) {
  MainCamera& camera = MainCamera::instance();
  camera.GoToMenu();
  RunFrames(5);
  camera.NormalMode();
  RunSeconds(3);
  // Five frames of easing bring the factor to 1.1, which is 0.02 a frame, and the three seconds
  // that follow must add nothing. Three frames back from there give 1.1 - 0.06 = 1.04.
  EXPECT_NEAR(camera.GetSize(), 5.4f * 1.1f, 1e-3f);
  camera.GoToGame();
  RunFrames(3);
  camera.NormalMode();
  RunSeconds(3);
  EXPECT_NEAR(camera.GetSize(), 5.4f * 1.04f, 1e-3f);
}

// Only the picture and the replay's shake: a finger that stays on the screen stays on the same spot of the room.
TEST_F(Cameras, AShakeMovesOnlyThePictureAndEndsATenthOfASecondAfterTheLastBlast) {
  const Camera& camera = Camera::Main();
  const Camera& replay = MainCamera::instance().Child("GIF Camera").Get<Camera>();
  const Vec2 rest = camera.Position(), finger{700, 200}, touched = camera.ScreenToWorld(finger);
  // Measures how far the middle of the picture shown lies from where the camera itself stands,
  // which is zero when nothing shakes.
  const auto jolt = [](const Camera& shaken, const Rect& shown) { return shown.Centre() - shaken.Position(); };
  // The second blast comes two frames after the first, while the shake still runs, so the end is
  // timed from the later one.
  for (int blast = 0; blast < 2; ++blast) {
    MainCamera::instance().Shake(BARREL);
    RunFrames(2);
    const float shaken = Length(jolt(camera, camera.Look().view));
    EXPECT_GT(shaken, 1e-4f);
    EXPECT_LT(shaken, 0.15f);
    // The replay camera must shake by the same offset, or a recording would differ from what the
    // player saw.
    EXPECT_LT(Distance(jolt(replay, replay.Note().view), jolt(camera, camera.Look().view)), 1e-5f);
    EXPECT_EQ(camera.Position(), rest);
    EXPECT_EQ(camera.ScreenToWorld(finger), touched);
  }
  RunFrames(2);
  EXPECT_LT(Length(jolt(camera, camera.Look().view)), 1e-5f);
  EXPECT_EQ(Input::instance().Vibration(), Vec2(0));
}

TEST_F(Cameras, TheDesertViewFollowsAFlyingDummyAndComesHome) {
  Run("mode 3\nplay");
  HoldDummyAt({40, 10}, 60);
  EXPECT_LT(Distance(Camera::Main().Position(), {40, 10}), 0.6f);
  // Below some height the view follows sideways only: x goes to 60 while y stays at the resting
  // -0.4.
  HoldDummyAt({60, -2}, 40);
  EXPECT_NEAR(Camera::Main().Position().x, 60, 0.6f);
  EXPECT_FLOAT_EQ(Camera::Main().Position().y, -0.4f);
  // Close to the origin the view does not hover near the dummy but returns to its exact resting
  // place.
  HoldDummyAt({2, 2}, 25);
  EXPECT_EQ(Camera::Main().Position(), Vec2(0, -0.4f));
}

TEST_F(Cameras, AFinishingSceneCanGlideTheViewOntoTheDummy) {
  Run("mode 2\nplay");
  MainCamera::instance().SetNeedUpdatePosInFunality(true);
  HoldDummyAt({6, 1}, 3);
  // After three frames the view is less than halfway to x = 6, which tells a glide from a jump.
  EXPECT_LT(Camera::Main().Position().x, 3);
  HoldDummyAt({6, 1}, 30);
  EXPECT_LT(Distance(Camera::Main().Position(), {6, 1}), 0.6f);
}

TEST_F(Cameras, AHeldWeaponIsOutlinedInThePoseThatItPrepares) {
  // The outline calls ConfigOutline before it draws and ResetOutline afterwards. The two moves
  // cancel out, so a missing or doubled call would leave the square in the wrong place.
  struct Held : Component, Outlined {
    Object* outlineObj() const override { return &Child("square"); }
    void ConfigOutline() override { outlineObj()->Move({0, -2}); }
    void ResetOutline() override { outlineObj()->Move({0, 2}); }
  };
  Run("mode 2");
  Object& weapon = Object::Create("weapon");
  weapon.Add<Held>();
  Object& silhouette = Square({6, 1}, {}, "hide_weapon", "FX");
  silhouette.SetParent(&weapon);
  silhouette.SetActive(false);

  Outline::instance().ShowHandModeObj(weapon, false);
  // The pose lowers the square from y = 1 to y = -1, so the bright rim is looked for there, just
  // over half a unit right of its centre.
  EXPECT_GT(PixelAt({6.53f, -1}).g, 235);
  EXPECT_TRUE(silhouette.IsActive());
  // The silhouette stays active, but it is back at the place it had before the pose.
  EXPECT_EQ(silhouette.Position(), Vec2(6, 1));
}

TEST_F(Cameras, AFinishingSceneHidesTheRoomAndItsWeapons) {
  Run("mode 2");
  constexpr Vec2 CORNER{-8.8f, 3.3f};
  Square(CORNER, {1, 0, 0, 1}, "weapon", "Weapons1Front");
  MainCamera::instance().FatalityMode();
  // The red square and the wall behind it both give way to plain black, and NormalMode must bring
  // the square back unchanged.
  EXPECT_EQ(PixelAt(CORNER), (Pixel{0, 0, 0, 255}));
  MainCamera::instance().NormalMode();
  EXPECT_EQ(PixelAt(CORNER), (Pixel{255, 0, 0, 255}));
}

TEST_F(Cameras, AMaskHidesAWeaponBehindTheStainedWallAndIsOnlyKeptWhileShown) {
  Run("mode 2\nplay");
  MaskManager& masks = MaskManager::instance();
  // No mask is in the room yet, so the request must not generate anything.
  masks.NeedGenerateMask();
  RunFrames(1);
  EXPECT_EQ(masks.generations(), 0);

  constexpr Vec2 PLACE{6.5f, -2};
  // The bare wall has to be read before the square covers it, as it is what the masked spot is
  // compared with.
  const Pixel wall = PixelAt(PLACE);
  Square(PLACE, {1, 0, 0, 1}, "weapon", "Weapons1Back");
  Object& mask = Template("ragdoll/camera/mask").Instantiate(PLACE);
  masks.NeedGenerateMask();
  RunFrames(2);
  EXPECT_EQ(masks.generations(), 1);
  EXPECT_NEAR(PixelAt(PLACE).r, wall.r, 3);

  // The mask must hide weapons but not decals, so a green square at the same spot shows in full.
  Square(PLACE, {0, 1, 0, 1}, "decals", "decals");
  masks.NeedGenerateMask();
  RunFrames(1);
  EXPECT_EQ(PixelAt(PLACE), (Pixel{0, 255, 0, 255}));

  mask.Destroy();
  RunFrames(1);
  EXPECT_EQ(MaskManager::needMask(), 0);
}

TEST_F(Cameras, AnOutlineRimsThePartAndLeavesItAsItWasButNotDuringTheWipe) {
  Run("mode 2");
  const RagdollPart& head = *Game::instance().GetRagdoll()->GetPartByType(T_HEAD);
  const Vec2 besideHead = head.Position() - Vec2(0.35f, 0);
  const Layer layer = head.outlineObj().GetLayer();
  // Read before any outline is shown, so that it serves both for the brighter rim and for the full
  // return after Hide.
  const Pixel plain = PixelAt(besideHead);

  Outline::instance().ShowRagdollPart(T_HEAD);
  EXPECT_GT(PixelAt(besideHead).g, plain.g + 50);
  // Drawing the rim borrows the part's outline object, which must get back its inactive state and
  // its layer.
  EXPECT_FALSE(head.outlineObj().IsActive());
  EXPECT_EQ(head.outlineObj().GetLayer(), layer);
  Outline::instance().Hide();
  EXPECT_EQ(PixelAt(besideHead), plain);

  Run("play");
  // Stopping the play begins the wipe, during which a request for the outline is refused.
  Game::instance().StopPlay();
  Outline::instance().ShowRagdollOutline();
  EXPECT_FALSE(Outline::instance().isShowing());
}

TEST_F(Cameras, ARoomsPreviewIsReplacedAndStaysInTheDataFolder) {
  Run("mode 2");
  ScreenshotCamera& camera = ScreenshotCamera::instance();
  ASSERT_TRUE(camera.SaveScreenshot("my room"));
  // The red square appears between two saves under one name, so finding it in the file proves that
  // the second save replaced the first.
  Square({0, -0.25f}, {1, 0, 0, 1}, "weapon", "Weapons1Front");
  ASSERT_TRUE(camera.SaveScreenshot("my room"));

  const Picture preview = ReadPng(DataFolder() / "my room.png").value();
  EXPECT_EQ(std::pair(preview.width, preview.height), std::pair(960, 430));
  EXPECT_EQ(preview.At(480, 215), (Pixel{255, 0, 0, 255}));
  // A name that leads out of the data folder is refused and reported as false.
  EXPECT_FALSE(camera.SaveScreenshot("../escape"));
}

}  // namespace
}  // namespace zorvath
