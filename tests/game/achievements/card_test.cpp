/*
 * Plays rooms through script commands and checks the achievement cards on the top bar: what they
 * show, pay and save, and how they slow time. The fixture can enter the lab with just a few
 * achievements open by completing the others in the save first. Progress then comes from real
 * weapons or from calling the hooks directly. Cards and numbers are looked up anew on each call,
 * because the bar's contents change as achievements are earned and rooms are left.
 */
#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/achievements/attempt.h"
#include "game/achievements/gui_achievement.h"
#include "game/achievements/hooks.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/gui/base_gui.h"
#include "game/gui/gui_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

class Cards : public PlayTest {
 protected:
  static BaseGUI& TopBar() { return GUIManager::instance().GetBaseGUI(); }
  static GUIAchievement& Card(int index) { return *TopBar().object().GetAllBelow<GUIAchievement>().at(index); }

  // Skips cards that hold no achievement, so positions here match Card(index) only while no card
  // before them is blank.
  static std::vector<int> Numbers() {
    std::vector<int> numbers;
    for (const GUIAchievement* card : TopBar().object().GetAllBelow<GUIAchievement>()) {
      if (card->achievement()) numbers.push_back(card->achievement()->number());
    }
    return numbers;
  }

  // Enters the lab with only these numbers left to earn.
  void EnterLabWith(std::initializer_list<int> open) {
    Run("skip-tutorials");
    const auto order = BaseAchievement::OrderOf(GameMode::M_LAB_STORY);
    for (int slot = 0; slot < LAB_SLOTS.count; ++slot) {
      // The position in the lab's order is the slot itself. This has to happen before the mode is
      // entered, because the cards are dealt from what is still open then.
      if (std::ranges::count(open, order[slot]) == 0) GameSave::CompleteAchievement(slot);
    }
    GameSave::Save();
    Run("mode 1\nseconds 1");
  }
};

TEST_F(Cards, TheFirstMinePaysWhileBuildingAndTheNextCardArrives) {
  Run("skip-tutorials\nmode 1\nseconds 1");
  ASSERT_EQ(Numbers(), (std::vector{1, 128, 2}));
  Object& body = Card(0).Child("body");

  Run("place 0 floor 3 -4.4\nframes 2\nexpect state == build\nexpect dollars == 170\nexpect achievements == 1");
  RunUntil([&] { return body.LocalPosition().y > 60; }, "the card to slide out", 3);
  RunSeconds(1.5f);
  // The newcomer takes the place of the earned card and the others stay where they are: 1 gives
  // way to 3 on the left.
  EXPECT_EQ(Numbers(), (std::vector{3, 128, 2}));
  EXPECT_EQ(body.LocalPosition().y, 0);
  EXPECT_EQ(body.Child("caption").Get<zorvath::Text>().GetText(), "Hat Trick");
  EXPECT_EQ(body.Child("reward").Get<zorvath::Text>().GetText(), "1") << "the crystal icon is its sign";
  EXPECT_EQ(Number("dollars"), 170);

  Run("menu");
  Restart();
  Run("mode 1\nseconds 1\nexpect dollars == 170\nexpect achievements == 1");
  // After a restart the open ones are dealt afresh in their order, so 3 now comes last.
  EXPECT_EQ(Numbers(), (std::vector{128, 2, 3}));
}

TEST_F(Cards, OnlyTheFirstKeepsWhatHappenedBeforeThePlay) {
  EnterLabWith({121, 122});
  // 499 leaves the first bar above 0.99 if it is kept, and 999 would show on the second if it were
  // not dropped when the play starts.
  Achievement121::Progress(499);
  Achievement122::Progress(999);
  Run("play\nframes 1");
  EXPECT_GT(Card(0).achievement()->GetGrogress(), 0.99f);
  EXPECT_EQ(Card(1).achievement()->GetGrogress(), 0);
}

TEST_F(Cards, ADiscoBallLeftPlayingEarnsNothingInTheNextRoom) {
  Run(fmt::format("skip-tutorials\nmode 2\nplace {} ceiling 4 4.4\nplay\nseconds 1\nmenu", int{DISCO}));
  // The disco ball was still playing when its room was left. The stopwatch of 77 runs from a start
  // until a stop, so without a stop on leaving it would already show progress here.
  EnterLabWith({77, 104});
  EXPECT_EQ(Card(0).achievement()->GetGrogress(), 0);
  EXPECT_EQ(Card(1).achievement()->GetGrogress(), 0);
}

TEST_F(Cards, ALaserCutShortNoLongerCountsAsFiring) {
  Run(fmt::format("skip-tutorials\nmode 2\nplace {} floor 1 -4.4", int{LASER}));
  // "menu" has to come last, since it leaves the room in which the laser stands.
  for (const char* ending : {"stop", "menu"}) {
    SCOPED_TRACE(ending);
    AchievementRule::ForgetAll();
    // Two sides are added by hand, so progress waits only for the placed laser on the floor.
    Achievement82::AddLaser(PLACEMENT_L_WALL);
    Achievement82::AddLaser(PLACEMENT_CEILING);
    Attempt crossfire(82);
    Run("play");
    RunUntil([&] { return crossfire.Poll() > 0; }, "the floor's laser to fire", 5);

    Run(ending);
    // A reset keeps the lasers that are firing, so progress would return at the next poll if the
    // floor's laser were still counted.
    crossfire.Reset();
    EXPECT_EQ(crossfire.Poll(), 0);
  }
}

TEST_F(Cards, ADummyWhoseTrunkGoesLastIsWhollyDestroyed) {
  EnterLabWith({102, 4, 229});
  Run("play");
  Ragdoll& dummy = *Game::instance().GetRagdoll();
  // Strikes until the part reports itself dead, so a part that has already died takes no further
  // blow.
  const auto beat = [&](int type) {
    while (!dummy.GetPartByType(type)->isDead()) dummy.DealDamage(type, 333.3f, MINE, nullptr);
  };
  for (int type = T_HEAD; type <= T_LEG_R_1; ++type) {
    if (!IsTrunkType(type)) beat(type);
  }
  beat(T_BODY_0);
  // With three of the lab's 118 left open, 115 were completed beforehand; 117 means that two of
  // the three were earned.
  Run("seconds 5\nexpect achievements == 117");
}

TEST_F(Cards, ModesWithoutAchievementsShowAndRecordNone) {
  Run("skip-tutorials");
  for (int mode : {GameMode::M_SANDBOX, GameMode::M_MASTER}) {
    // Passing through the lab first gives its cards a chance to linger into the next mode.
    Run(fmt::format("mode 1\nmenu\nmode {}", mode));
    const double dollars = Number("dollars");
    // The sandbox's first mine is free, and earns nothing.
    if (mode == GameMode::M_SANDBOX)
      Run("place 0 floor 3 -4.4\nframes 2\nexpect dollars == " + std::to_string(static_cast<int>(dollars)));
    // Asks for cards, reports a placed mine and completes whatever is shown: none of these ways
    // may pay or record anything.
    TopBar().SetVisibleAchievements(4);
    Achievement1::MinePlaced();
    TopBar().CompleteCurrentAchievements();
    RunSeconds(1);
    EXPECT_TRUE(Numbers().empty()) << mode;
    EXPECT_EQ(Number("dollars"), dollars) << mode;
    EXPECT_EQ(GameSave::GetCompletedLabAchievementNum(), 0) << mode;
    Run("menu");
  }
}

TEST_F(Cards, TheHandModeSavesAtOnceWithoutTheLabsTutorial) {
  Run("mode 5");
  Card(0).ForceComplete();
  RunFrames(1);
  // Reading the save back shows that the completion was stored, not merely held in memory.
  GameSave::Load();
  EXPECT_TRUE(GameSave::IsAchievementCompleted(HAND_SLOTS.first));
}

TEST_F(Cards, TheLastOneCelebratesOnceAndLeaves) {
  // Counts the messages by the name of the instantiated object, anywhere in the world.
  const auto messages = [] {
    return std::ranges::count_if(World::instance().Objects(),
                                 [](const auto& object) { return object->Name() == "completion(Clone)"; });
  };
  EnterLabWith({229});
  EXPECT_EQ(messages(), 0);
  Achievement229::Complete();
  RunSeconds(1);
  EXPECT_EQ(messages(), 1);
  RunSeconds(1);
  EXPECT_FALSE(Card(0).object().IsActive());

  // Entering again with nothing left to earn must not repeat the celebration.
  Run("menu\nmode 1\nseconds 1");
  EXPECT_EQ(messages(), 0);
}

TEST_F(Cards, ASpectacularFeatSlowsTimeAndLeavesAnotherSpeedAlone) {
  EnterLabWith({22, 95, 229});
  Run("play");
  Achievement95::Progress();
  Run("frames 3\nexpect speed < 0.25\nseconds 2\nexpect speed == 1");

  Achievement22::Progress();
  Run("frames 3\nexpect speed < 0.25");
  // A speed set during the slow spell wins: when the spell ends, 0.5 has to stay instead of going
  // back to 1.
  Game::instance().SetSpeed(0.5f);
  Run("seconds 2\nexpect speed == 0.5");
}

TEST_F(Cards, ASpectacularFeatRunsSlowForItsWholeWait) {
  // With more to come, so that the card stays.
  EnterLabWith({1, 22, 95, 229});
  Run("play");
  Achievement22::Progress();
  // 0.3 s of game time at 0.2.
  EXPECT_EQ(FramesAtSpeed(0.2f), 45);
}

}  // namespace
}  // namespace zorvath
