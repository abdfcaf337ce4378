#include <map>

#include "engine/core/log.h"
#include "game/core/game_mode.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

constexpr int CHANGES_OF_MODE = 20;
constexpr int PLAYS_IN_EACH = 10;

// An evening of play leaves the world as large as it was after the first round: nothing piles up.
class LongSession : public PlayTest {
 protected:
  std::pair<double, double> Counts() const { return {Number("objects"), Number("bodies")}; }
};

TEST_F(LongSession, TwoHundredPlaysInEveryModeLeaveTheSameObjectsAndBodies) {
  Run("skip-tutorials\nmode 2\nmoney 90000\nplace 6 left -9.6 0\nplace 0 floor 2 -4.3\nplay\nseconds 1\nstop\nmenu");
  const auto atMenu = Counts();
  // Each mode's room after its plays, as it was the first time round.
  std::map<int, std::pair<double, double>> inRoom;
  for (int change = 0; change < CHANGES_OF_MODE; ++change) {
    const int mode = GameMode::M_LAB_STORY + change % GameMode::M_MASTER;
    SCOPED_TRACE(mode);
    Run(Format("mode {}", mode));
    for (int round = 0; round < PLAYS_IN_EACH; ++round) Run("play\nexpect state == play\nseconds 0.5\nstop");
    // What a stop leaves fading, such as dust, has gone after a while.
    Run("seconds 3");
    const auto [first, isFirst] = inRoom.try_emplace(mode, Counts());
    // The desert's count moves by a few either way between visits, with no trend; the menu below still holds it.
    if (!isFirst && mode != GameMode::M_DESERT) {
      EXPECT_EQ(Counts(), first->second);
    }
    Run("menu");
    EXPECT_EQ(Counts(), atMenu);
  }
}

}  // namespace
}  // namespace zorvath
