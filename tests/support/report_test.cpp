// The play harness's report only looks: reading the game's state never changes what the game does next.

#include "play/report.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "play/play.h"

namespace zorvath {
namespace {

// A lab room that draws on both streams of chance: the Monstro jumps at random, the disco's rays and the shots'
// sounds only look and sound at random.
constexpr std::string_view ROOM = R"(skip-tutorials
mode 1
money 100000
place 6 left -9.6 0
place 32 centre -4 1
place 0 floor 2 -4.3
place 23 ceiling 5 3.8
play
)";

// Ten seconds of the room's play, with `reading` after every half second, and the hash it ends with.
std::string HashOfPlayWith(std::string_view reading) {
  Play play;
  play.Run(ROOM);
  // A report is printed for whoever reads the script's output; here it only has to be made.
  testing::internal::CaptureStdout();
  for (int step = 0; step < 20; ++step) play.Run(Format("seconds 0.5\n{}", reading));
  testing::internal::GetCapturedStdout();
  return play.Text("hash");
}

TEST(Report, ReadingsSpreadThroughAPlayLeaveItAsItWas) {
  const std::string unread = HashOfPlayWith("");
  for (const std::string_view reading : {"report", "expect errors == 0", "until frame > 0"}) {
    EXPECT_EQ(HashOfPlayWith(reading), unread) << reading;
  }
}

bool SameNext(Generator before, Generator after) { return before.Next() == after.Next(); }

// Each key alone, in the middle of a play: it takes nothing from either stream of chance, and makes or removes nothing.
TEST(Report, NoKeyDrawsChanceOrMakesOrRemovesAnything) {
  Play play;
  play.Run(ROOM);
  play.Run("seconds 3");
  const Json whole = Report::Whole();
  for (const auto& [key, value] : whole.items()) {
    SCOPED_TRACE(key);
    const Generator stream = Random::Stream(), effects = Random::Effects();
    const std::size_t objects = World::instance().Objects().size();
    EXPECT_EQ(Report::Find(key), value);
    EXPECT_TRUE(SameNext(stream, Random::Stream()));
    EXPECT_TRUE(SameNext(effects, Random::Effects()));
    EXPECT_EQ(World::instance().Objects().size(), objects);
  }
}

}  // namespace
}  // namespace zorvath
