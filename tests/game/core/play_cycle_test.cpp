/*
 * Runs the cycle from build to play and back in the real game and checks that it leaves nothing
 * behind, that exactly one new dummy follows a stop, and that blasts, the completion title and the
 * hanging queries work on the dummy. Control goes through text commands where they exist and
 * straight to Game otherwise. Game owns the state and the current dummy, which is replaced after a
 * stop, so both are asked for afresh.
 */
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "game/core/clear_screen.h"
#include "game/core/functions.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/handy_functions.h"
#include "game/core/save/game_data.h"
#include "game/grid/placement_grid.h"
#include "game/gui/gui_manager.h"
#include "game/gui/ingame_gui.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

class PlayCycle : public PlayTest {
 protected:
  PlayCycle() { Run("skip-tutorials"); }

  static Game& game() { return Game::instance(); }
  // May be called only while there is a dummy, as the pointer is null for a time between two of
  // them. The result must not be kept over a stop, which destroys the dummy; a Ref is used where a
  // test needs to see that happen.
  static Ragdoll& dummy() { return *game().GetRagdoll(); }
  static bool ShowsPlayPanel() { return GUIManager::instance().GetIngameGUI().object().IsActive(); }
};

TEST_F(PlayCycle, EveryModePlaysStopsAndLeavesNothingBehind) {
  Run("mode 2\nmenu");
  // Taken after a first visit to a mode, so anything such a visit leaves for good is already
  // counted.
  const double objectsAtMenu = Number("objects");
  for (int mode = GameMode::M_LAB_STORY; mode <= GameMode::M_MASTER; ++mode) {
    SCOPED_TRACE(mode);
    Run(Format("mode {}\nplay\nexpect screen == SPEED\nseconds 1", mode));
    EXPECT_EQ(Input::instance().IsMultiTouch(), mode == GameMode::M_HAND);
    const Ref<Ragdoll> first = dummy();
    Run("stop\nexpect state == build\nexpect screen == INGAME");
    EXPECT_FALSE(first);
    // The same number in every mode shows that the count starts again with each room.
    EXPECT_EQ(game().GetRagdollNumber(), 3);
    EXPECT_TRUE(std::filesystem::exists(GameSave::GetAutosaveFileName(mode)));

    Run("play\nseconds 1");
    // The menu is entered in the middle of a play at quarter speed, so leaving must itself restore
    // the speed, the state and the single touch.
    game().SetSpeed(0.25f);
    Run("frames 2\nexpect speed == 0.25\nmenu\nexpect mode == 100\nexpect speed == 1\nexpect state == build");
    EXPECT_FALSE(Input::instance().IsMultiTouch());
    EXPECT_EQ(Number("objects"), objectsAtMenu);
  }
}

TEST_F(PlayCycle, TheStartButtonIsIgnoredWithoutAWaitingDummy) {
  // Presses start in every frame in which the old dummy is being cleared away or the new one is
  // not there yet; none of these presses may begin a play. The frames after the loop show that
  // they were not remembered and carried out later either.
  const auto pressUntilTheDummyWaits = [this] {
    while (game().IsInStop() || !game().GetRagdoll()) {
      game().LoadGameScene();
      RunFrames(1);
      ASSERT_EQ(Game::state(), GameState::build);
    }
    RunFrames(2);
    EXPECT_EQ(Game::state(), GameState::build);
    EXPECT_FALSE(ShowsPlayPanel());
  };
  GameMode::SetGameMode(GameMode::M_SANDBOX);
  RunFrames(1);
  pressUntilTheDummyWaits();

  Run("play");
  EXPECT_TRUE(ShowsPlayPanel());
  game().StopPlay();
  pressUntilTheDummyWaits();
  Run("play");
}

TEST_F(PlayCycle, HoweverItIsStoppedExactlyOneDummyFollows) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"twice, with a clear command between",
       [this] {
         Run("play");
         game().StopPlay();
         RunFrames(5);
         ClearScreen::instance().Clear(ClearScreen::CLEAR_ALL);
         game().StopPlay();
       }},
      {"in the frame of the start button",
       [] {
         game().LoadGameScene();
         game().StopPlay();
       }},
      {"by recreating the dummy", [] { game().RecreateRagdoll(); }},
  };
  Run("mode 2");
  for (const auto& [how, stop] : ways) {
    // The number must rise by exactly one: a second stop that also made a dummy would raise it by
    // two. The five seconds leave time for a late one to appear.
    const int number = game().GetRagdollNumber();
    stop();
    RunSeconds(5);
    EXPECT_EQ(game().GetRagdollNumber(), number + 1) << how;
    EXPECT_TRUE(game().GetRagdoll() && !game().IsInStop() && !ShowsPlayPanel()) << how;
  }
}

TEST_F(PlayCycle, ABlastFallsOffWithDistance) {
  Run("mode 2\nplay");
  RagdollPart& head = *dummy().GetPartByType(T_HEAD);
  // From straight above, with a radius that reaches only the head, which takes 85% of a hit.
  const std::tuple<float, float, float, float> cases[] = {// distance, radius, damage, push
                                                          {3, 3.01f, 34, 4},
                                                          {0.9f, 1, 100, 12},
                                                          {3, 2.9f, 0, 0},
                                                          {0.1f, 0.9f, 0, 0}};
  // The pushes follow 12 / distance, with the distance counted as at least 1: 12 / 3 = 4, and at
  // 0.9 it is 12, not 13.3. This is also why the last case does nothing: its 0.1 counts as 1,
  // which is outside the radius of 0.9.
  for (const auto& [distance, radius, damage, push] : cases) {
    // Stilling the head makes its velocity times mass equal to the push of this blast alone. The
    // damage adds up over the cases, so it is compared as a difference.
    head.ResetSpeed();
    const float before = dummy().GetTotalDamage();
    Functions::ExplotionDamageAndImpulse(dummy(), head.Position() + Vec2(0, distance), radius, 12, 100, MINE, nullptr);
    EXPECT_NEAR(dummy().GetTotalDamage() - before, damage, 0.01f) << "at " << distance;
    EXPECT_NEAR(head.rigidbody().Velocity().y * head.rigidbody().Mass(), -push, 0.01f) << "at " << distance;
  }
}

TEST_F(PlayCycle, ABlastThatKillsAsItGoesReachesEveryPart) {
  Run("mode 3\nplay");
  Functions::ExplotionDamageAndImpulse(dummy(), dummy().GetPos() - Vec2(3, 0), 10, 12, 6000, MINE, nullptr);
  ASSERT_TRUE(dummy().GetPartByType(T_HEAD)->isDead());
  // With no part left alive the loop below would pass without having checked anything.
  ASSERT_FALSE(dummy().aliveParts().empty());
  for (const Ref<RagdollPart>& part : dummy().aliveParts()) {
    // The blast is 3 units to the left, so a part it has reached moves to the right.
    EXPECT_GT(part->rigidbody().Velocity().x, 1) << part->object().Name();
  }
}

TEST_F(PlayCycle, ACompletedModeShowsItsOwnTitleForAWhile) {
  GameSave::gameData().m_appRatingShown = 2;
  GameSave::Save();
  Run("mode 4");
  game().GameComplete();
  RunSeconds(2);
  // Kept as a Ref because the message destroys itself: it is there after 2 seconds and gone after
  // 5.
  const Ref<Object> message = Object::Named("completion(Clone)");
  EXPECT_TRUE(message->Child("anim/ribbon/dungeon").IsActive());
  EXPECT_FALSE(message->Child("anim/ribbon/lab").IsActive());
  EXPECT_EQ(GameSave::gameData().m_showRatingAfterStops, 1);
  RunSeconds(3);
  EXPECT_FALSE(message);
}

TEST_F(PlayCycle, TellsWhatHoldsTheDummy) {
  using namespace HandyFunctions;
  EXPECT_FALSE(IsRagdollHangingOnWeapon({}));
  Run("mode 2\nplay");
  // The flags are set by hand, with no weapon placed, so the queries are tested on the dummy's
  // state alone.
  dummy().SetOnHook(true);
  EXPECT_TRUE(IsRagdollHangingOnWeapon({STAKE}));
  EXPECT_FALSE(IsRagdollHangingOnWeapon({HOOK_STATIC}));
  // On the hook, the answer follows the first argument and not the second. Once m_isOnStake is set
  // it is true even with both arguments false.
  EXPECT_TRUE(IsRagdollHangingOnWeapon1(true, false));
  EXPECT_FALSE(IsRagdollHangingOnWeapon1(false, true));
  dummy().m_isOnStake = true;
  EXPECT_TRUE(IsRagdollHangingOnWeapon1(false, false));
}

}  // namespace
}  // namespace zorvath
