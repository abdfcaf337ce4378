/*
 * Flies the dummy through the desert mode and checks the flight's statistics, its signs, map and
 * scenery, and what is left after a run. Scripts place, push or move things and let time pass,
 * then the tests read DestroyerMode's children, DestroyerModeRecords or script numbers. Positions
 * are in units but shown distances in metres, at 0.875 a unit, counted from a start point 8.9
 * units out to the side or 3.4 up. A "stop" ends the run and wipes the scenery, and the next
 * "play" builds on what the wipe left.
 */
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "engine/ui/text.h"
#include "game/core/game.h"
#include "game/core/game_save.h"
#include "game/core/save/game_data.h"
#include "game/desert/desert_sounds.h"
#include "game/desert/destroyer_mode.h"
#include "game/desert/destroyer_mode_records.h"
#include "game/gui/gui_manager.h"
#include "game/gui/pause/pause_menu.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

class Desert : public PlayTest {
 protected:
  Desert() : PlayTest({.screenSize = {480, 270}}) { Run("skip-tutorials\nmode 3"); }

  static DestroyerModeRecords& Records() { return DestroyerModeRecords::instance(); }
  // Looks inside the report, so it may be called only while recordGUI isn't null, between the end
  // of a flight and the click that closes it.
  static Object& Row(std::string_view name) { return Records().recordGUI()->Child("stat").Child(name); }

  // An earlier report must be closed beforehand, or the wait would end at once and the old figures
  // would be read as the new flight's.
  void FlyUntilTheReport(Vec2 velocity) {
    Run(Format("play\nframes 5\npush-dummy {} {}", velocity.x, velocity.y));
    RunUntil([] { return Records().recordGUI() != nullptr; }, "the statistics", 40);
  }
};

TEST_F(Desert, ABetterFlightEarnsItsBadgesAndTheRecordsSurviveARestart) {
  FlyUntilTheReport({15, 5});
  EXPECT_FALSE(Row("right").Child("isRecord").IsActive()) << "the first flight is no news";
  const float firstFlightTime = Records().Current(FlightStat::flightTime);
  Run("seconds 0.5\nclick exitButton\nseconds 5");
  EXPECT_EQ(Records().recordGUI(), nullptr);

  // The first dummy was destroyed on the ground, which must not keep the second from counting as in the air.
  Run("stop");
  FlyUntilTheReport({40, 20});
  EXPECT_GT(Records().Current(FlightStat::flightTime), firstFlightTime);
  EXPECT_TRUE(Row("right").Child("isRecord").IsActive());
  EXPECT_FALSE(Row("left").Child("isRecord").IsActive());
  EXPECT_EQ(Row("left").Child("right").Get<zorvath::Text>().GetText(), "0.0 m");
  EXPECT_NEAR(Camera::Main().Position().x, Number("dummy.x"), 0.5);

  const float record = Records().Best(FlightStat::right);
  Restart();
  Run("mode 3");
  EXPECT_EQ(Records().Best(FlightStat::right), record);
  EXPECT_EQ(DestroyerModeRecords::maxDistType(), "right");
}

TEST_F(Desert, TheMarksInTheSkySayWhichWayTheyMeasureAndInMetres) {
  Run("play\nframes 5\npush-dummy 20 40\nseconds 2.5");
  const auto label = [](std::string_view mark) {
    return Object::Named(mark).Child("label").Get<WorldText>().GetText();
  };
  // RecordToString turns units into metres and drops the sign, but takes no start point off, so
  // the 3.4 is subtracted here.
  EXPECT_EQ(label("currentTopPos"), "\u2191 " + DestroyerModeRecords::RecordToString(Number("dummy.y") - 3.4f) + " m");
  EXPECT_TRUE(label("topLine").starts_with("Best \u2191 ")) << label("topLine");
  EXPECT_TRUE(label("rightLine").starts_with("Best \u2192 ")) << label("rightLine");
  EXPECT_TRUE(label("rightLine").ends_with(" m"));
}

TEST_F(Desert, TheExitButtonEndsTheRunBeforeTheRoomIsLeft) {
  FlyUntilTheReport({15, 5});
  Run("click b_Pause\nseconds 0.5\nclick mainMenuButtons/exit\nframes 1");
  EXPECT_EQ(Records().recordGUI(), nullptr);
  Run("seconds 1\nexpect mode == 100");
}

TEST_F(Desert, ASpringAndARailBarrelCarryTheDummyOutOfSight) {
  Run("place 3 floor 0 -4.55\nplace 18 centre 5.5 -0.8\nplay\nuntil hits.18 > 0 within 15");
  EXPECT_GT(Number("hits.3"), 0);
  EXPECT_GT(Records().Current(FlightStat::right), 50);
}

TEST_F(Desert, TheMenuSummaryCountsFromTheStartPoint) {
  struct Case {
    float top, left, right, metres;
    std::string_view type;
  };
  // Sideways, 100 units give (100 - 8.9) * 0.875 = 79.7125. Upwards, 23.4 give (23.4 - 3.4) *
  // 0.875 = 17.5, more than the 0.96 of 10 units sideways. No flight gives 0 rather than a
  // negative distance. In the last row left and right tie at 35.9625, so neither direction is
  // named.
  for (const auto& [top, left, right, metres, type] :
       {Case{0, 0, 0, 0, ""}, Case{60, -20, 100, 79.7125f, "right"}, Case{23.4f, -10, 10, 17.5f, "top"},
        Case{5, -50, 50, 35.9625f, ""}}) {
    GameSave::SetRecords(top, left, right, 0, 0, 0, 0, 0);
    EXPECT_NEAR(DestroyerModeRecords::maxDistRecord(), metres, 1e-3);
    EXPECT_EQ(DestroyerModeRecords::maxDistType(), type);
  }
  EXPECT_EQ(DestroyerModeRecords::RecordToString(-16), "14.0");
}

TEST_F(Desert, ThereIsFloorSkyAndASignEverywhereAndNothingPilesUp) {
  Run("play\nseconds 2");
  for (const float x : {700.f, 5000.f, 100.f, -5000.f}) {
    Run(Format("move-dummy {} -2\nseconds 5\nexpect dummy.y > -4.3\nexpect dummy.y < -3", x));
    const Picture screen = Renderer::Screenshot();
    EXPECT_EQ(std::ranges::count(screen.pixels, Pixel{0, 0, 0, 255}), 0) << "a gap at " << x;

    const auto& signs = DestroyerMode::instance().Child("signsHolder").Children();
    const float camera = Camera::Main().Position().x;
    const Object& sign = **std::ranges::min_element(
        signs, {}, [camera](const Object* sign) { return std::abs(sign->Position().x - camera); });
    // Signs stand 10 metres apart, which is 10 / 0.875 or about 11.4 units, so in an unbroken row
    // the nearest is at most 5.7 away.
    EXPECT_LT(std::abs(sign.Position().x - camera), 6);
    EXPECT_NEAR(std::stof(sign.Child("metres").Get<WorldText>().GetText()),
                (std::abs(sign.Position().x) - 8.9f) * 0.875f, 0.01);
  }
  Run("stop");
  // Counted after a stop, as the later count is, so both see the wiped desert and a difference
  // would be something the second flight left behind.
  const double objects = Number("objects");
  Run("play\nmove-dummy 3000 -2\nseconds 3\nstop");
  EXPECT_EQ(Number("objects"), objects);
}

// Chunk c stands twenty signs a side, for 200c + 10 to 200c + 200 metres, once the dummy is 100c units out.
TEST_F(Desert, SignsGoUpAChunkAtATimeAndComeDownAfterTheFlight) {
  const auto metres = [] {
    std::vector<int> values;
    // The holder itself may be gone after the wipe, which counts as no signs.
    if (const Object* holder = DestroyerMode::instance().object().FindChild("signsHolder")) {
      for (const Object* sign : holder->Children())
        values.push_back(std::stoi(sign->Child("metres").Get<WorldText>().GetText()));
    }
    return values;
  };
  // The maximum of an empty range is undefined, so this may be called only while signs stand.
  const auto farthest = [&] { return std::ranges::max(metres()); };
  EXPECT_EQ(metres().size(), 40u);
  EXPECT_EQ(farthest(), 200);
  const Object& holder = DestroyerMode::instance().Child("signsHolder");
  const auto tenMetres = std::ranges::find_if(
      holder.Children(), [](const Object* sign) { return sign->Child("metres").Get<WorldText>().GetText() == "10"; });
  ASSERT_NE(tenMetres, holder.Children().end());
  EXPECT_NEAR(std::abs((*tenMetres)->Position().x), 10 / 0.875f + 8.9f, 1e-3);

  Run("play\nframes 2\nmove-dummy 99 0\nframes 1");
  EXPECT_EQ(farthest(), 200) << "no chunk inside a hundred units";
  Run("move-dummy -101 0\nframes 1");
  EXPECT_EQ(metres().size(), 80u);
  EXPECT_EQ(farthest(), 400) << "crossing -100 builds chunk 1 on both sides";
  EXPECT_EQ(std::ranges::count(metres(), 210), 2);

  // 350 units call for chunks up to 3, which ends at 3 * 200 + 200 = 800 metres. Chunk 2 comes in
  // the first frame and chunk 3 in the second; chunk 4 would need 400 units.
  Run("move-dummy 350 0\nframes 1");
  EXPECT_EQ(farthest(), 600) << "one chunk a frame";
  Run("frames 1");
  EXPECT_EQ(farthest(), 800);
  Run("frames 3");
  EXPECT_EQ(farthest(), 800);

  Run("stop");
  EXPECT_TRUE(metres().empty()) << "the signs come down with the wipe";
  Run("play\nframes 2");
  EXPECT_EQ(farthest(), 200) << "and the next flight puts up chunk 0 again";
}

TEST_F(Desert, CloudsAndTheMapKeepUpWithAFlightOutAndBackAndUpToTheMoon) {
  Run("play");
  const Object& icon = GUIManager::instance().Child("MiniMap(Clone)/view/dummy");
  // The points go out to 5000 and back to 30, then to the other side and upwards. Three frames
  // must be enough to bring clouds round the dummy even after the jump of 4770 units.
  for (const Vec2 point : {Vec2{120, 0}, {250, 0}, {5000, 0}, {4800, 0}, {30, 0}, {-700, 0}, {-700, 400}}) {
    SCOPED_TRACE(point.x);
    Run(Format("move-dummy {} {}\nframes 3", point.x, point.y));
    const auto isNear = [point](const Object* cloud) { return std::abs(cloud->Position().x - point.x) < 50; };
    EXPECT_GT(std::ranges::count_if(DestroyerMode::instance().Child("clouds").Children(), isNear), 30);
    EXPECT_TRUE(Rect::Around({}, {330, 240}).Contains(icon.LocalPosition()));
  }
}

// After the wipe the map shows the dummy back at the launch site, even while the next dummy stands in the room.
TEST_F(Desert, TheWipeBringsTheMapsDummyBackToTheLaunchSite) {
  const Object& icon = GUIManager::instance().Child("MiniMap(Clone)/view/dummy");
  Run("play\nframes 2\nmove-dummy 120 20\nframes 3");
  // The icon has to have moved away first, or the check at the end would pass without a reset.
  ASSERT_GT(icon.LocalPosition().x, 50);
  Run("stop\nseconds 3\nexpect state == build");
  EXPECT_EQ(icon.LocalPosition(), Vec2(0, -100));
}

// The stars come down with the wipe and are scattered again, each a star picked anew, all unseen.
TEST_F(Desert, TheWipeScattersNewStars) {
  // Copies the names out, because the reset takes the stars themselves away.
  const auto images = [] {
    std::vector<std::string> names;
    for (const Object* star : DestroyerMode::instance().Child("stars").Children())
      names.push_back(star->Get<Sprite>().GetImage().Name());
    return names;
  };
  const std::vector<std::string> before = images();
  DestroyerMode::instance().Reset();
  EXPECT_NE(images(), before);
}

// 49 clouds in a hundred are drawn the other way round, every time the wipe scatters them again.
TEST_F(Desert, AFewLessThanHalfTheCloudsAreMirrored) {
  int mirrored = 0, clouds = 0;
  for (int reset = 0; reset < 1000; ++reset) {
    DestroyerMode::instance().Reset();
    for (const Object* cloud : DestroyerMode::instance().Child("clouds").Children()) {
      mirrored += cloud->LocalScale().x < 0 ? 1 : 0;
      ++clouds;
    }
  }
  // Even halves would miss by 0.01, more than the 0.004 allowed. The number of clouds is printed
  // because the spread of chance depends on it.
  EXPECT_NEAR(static_cast<double>(mirrored) / clouds, 0.49, 0.004) << clouds;
}

// Birds far out of the flight go one a frame, the oldest first.
TEST_F(Desert, BirdsOutOfRangeGoOneAFrame) {
  Run("play\nframes 1");
  Object& birds = DestroyerMode::instance().Child("birds");
  // A Ref turns false once its object is destroyed, so the birds can be counted after they are
  // gone.
  std::vector<Ref<Object>> far;
  for (const float x : {300.f, -250.f, 260.f}) {
    far.emplace_back(Template("desert/bird").Instantiate(&birds));
    far.back()->SetPosition({x, 50});
  }
  Run("frames 1");
  const auto alive = [&far] { return std::ranges::count_if(far, [](const Ref<Object>& bird) { return bool(bird); }); };
  EXPECT_EQ(alive(), 2);
  EXPECT_FALSE(far.front()) << "the oldest goes first";
  Run("frames 1");
  EXPECT_EQ(alive(), 1);
  Run("frames 1");
  EXPECT_EQ(alive(), 0);
}

TEST_F(Desert, AFloorTeleportStaysOpenAfterALongFlightAndInTheNextPlay) {
  Run("place 8 floor -5 -4.4\nplace 8 floor 5 -4.4");
  // The dummy is set over the left teleport at -5, and passing 3 within three seconds means that
  // it came out of the right one. The second round repeats this in the same room, to catch state
  // left over from the first.
  for (int play = 0; play < 2; ++play) {
    Run("play\nmove-dummy 2000 -2\nseconds 1\nmove-dummy -5 -1\npush-dummy 0 0\nuntil dummy.x > 3 within 3\nstop");
  }
}

TEST_F(Desert, TheWindRisesWithSpeedAndDiesAtTheStop) {
  const auto& wind = DesertSounds::instance().Get<SoundSource>();
  Run("play\nmove-dummy 0 60\npush-dummy 60 0\nseconds 1");
  EXPECT_TRUE(wind.IsPlaying());
  EXPECT_NEAR(wind.Volume(), 0.53f, 0.05f);
  Run("stop");
  EXPECT_FALSE(wind.IsPlaying());
}

TEST_F(Desert, AStruckBirdFallsToTheGround) {
  Run("play\nseconds 1.5");
  const Ref<Object> bird = DestroyerMode::instance().Child("birds").Children().at(0);
  EXPECT_NEAR(std::abs(bird->Get<Body>().Velocity().x), 4.2f, 0.9f);
  // Starts the dummy one unit below the bird and pushes it upwards into it. Eight seconds later
  // the bird must lie below -3, down where a dummy resting on the floor is found.
  Run(Format("move-dummy {} {}\npush-dummy 0 10\nseconds 8", bird->Position().x, bird->Position().y - 1));
  EXPECT_LT(bird->Position().y, -3);
}

}  // namespace
}  // namespace zorvath
