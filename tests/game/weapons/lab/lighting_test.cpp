/*
 * Spawns a bolt between two child points, A at the origin and B four units to its right, and
 * starts it by field values, Continue or StrikeAt. The cases then read the two segments directly:
 * their clocks show how strikes overlap, and their points show the shape. One case compares states
 * of the shared effects generator, so it depends on nothing else drawing from that generator
 * during its frame.
 */
#include "game/weapons/lab/lightning/lighting.h"

#include "support/engine_test.h"

namespace zorvath {
namespace {

class LightingTest : public EngineTest {
 protected:
  Lighting& Bolt(std::string_view fields = "") {
    // Doubled braces print as single ones: the fields "x: 1" give {Lighting: {x: 1}, children: {A:
    // {}, B: {position: [4, 0]}}}.
    return Spawn(Format("{{Lighting: {{{}}}, children: {{A: {{}}, B: {{position: [4, 0]}}}}}}", fields))
        .Get<Lighting>();
  }
};

TEST_F(LightingTest, OneCallGivesTwoStrikesHalfALifeApartAndThenEnds) {
  Lighting& bolt = Bolt();
  const auto& [first, second] = bolt.segments();
  RunFrames(3);
  EXPECT_TRUE(bolt.GetEnded());

  bolt.Continue();
  RunSeconds(0.4f);
  EXPECT_FALSE(first.ended());
  EXPECT_TRUE(second.ended());
  RunSeconds(0.5f);
  // At 0.9 s both strikes run, and the later one holds the larger m_currTime, as a clock that
  // counts down would.
  EXPECT_NEAR(second.m_currTime - first.m_currTime, 0.5f, 0.07f);
  EXPECT_FALSE(bolt.m_continue);
  RunSeconds(0.7f);
  EXPECT_TRUE(bolt.GetEnded());
}

TEST_F(LightingTest, AnEndlessBoltWaitsForItsStartAndStrikesUntilItIsStopped) {
  Lighting& bolt = Bolt("m_continue: true, m_infinite: true, m_startDelay: 1");
  RunSeconds(0.9f);
  EXPECT_TRUE(bolt.segments()[0].m_currDots.empty());
  RunSeconds(4);
  EXPECT_FALSE(bolt.GetEnded());
  bolt.Stop();
  // Stop lets a strike under way finish, so the wait covers a full life of about a second.
  RunSeconds(1.1f);
  EXPECT_TRUE(bolt.GetEnded());
}

TEST_F(LightingTest, RunsFromEndToEndWithFewBranchesAlsoWhenTheEndsMeet) {
  // The second target is the bolt's own start, a line of no length, where scaling by the length
  // could give values that are not finite.
  for (const Vec2 target : {Vec2(3, -2), Vec2(0, 0)}) {
    Lighting& bolt = Bolt("m_branchChance: 100, m_maxBranches: 4");
    bolt.Init(5);
    bolt.StrikeAt(target);
    RunFrames(1);
    const LightingSegment& line = bolt.segments()[0];
    // Repeated halving gives 2^4 + 1 = 17 points for the line and 2^3 + 1 = 9 for a branch. At a
    // chance of 100 the cap of 4 decides the number of branches.
    ASSERT_EQ(line.m_currDots.size(), 17u);
    EXPECT_EQ(line.m_currDots.back(), target);
    ASSERT_EQ(line.m_branches.size(), 4u);
    EXPECT_EQ(line.m_branches[0].size(), 9u);
    bolt.Stretch();
    EXPECT_TRUE(std::ranges::all_of(line.m_currDots, IsFinite));
    EXPECT_TRUE(std::ranges::all_of(line.m_branches[3], IsFinite));
  }
}

// Each point of the line and of every branch draws its chance of branching, so a strike takes the same share of the
// effects' chance whatever it looks like.
TEST_F(LightingTest, AStrikeDrawsABranchChanceAtEveryPointOfEveryBranchToo) {
  Lighting& bolt = Bolt("m_branchChance: 100, m_maxBranches: 4");
  bolt.Init(5);
  const Generator before = Random::Effects();
  bolt.StrikeAt({4, 0});
  RunFrames(1);
  // Drawing from a copy shows the next value without moving the shared generator on.
  const std::uint32_t next = Generator(Random::Effects()).Next();
  int drawn = 0;
  // Steps a copy of the old state until its next value matches the new one; the steps taken are
  // the draws, here 104. The limit of 1000 ends the search if no match turns up.
  for (Generator probe = before; Generator(probe).Next() != next && drawn < 1000; probe.Next()) ++drawn;
  // The line's 15 midpoints and 17 chances; each of 4 branches its angle, length, 7 midpoints and 9 chances.
  EXPECT_EQ(drawn, 15 + 17 + 4 * (2 + 7 + 9));
}

TEST_F(LightingTest, StretchingLengthensTheStrikeButDoesNotWidenIt) {
  Lighting& bolt = Bolt("m_continue: true");
  RunFrames(2);
  const LightingSegment::Dots& dots = bolt.segments()[0].m_currDots;
  // A copy, because Stretch changes the points behind the reference.
  const Vec2 middle = dots.at(64);
  bolt.Child("B").SetPosition({8, 0});
  bolt.Stretch();
  // Moving B from 4 to 8 doubles x and leaves y alone: (2, 0.3) would become (4, 0.3).
  EXPECT_LT(Distance(dots[64], middle * Vec2(2, 1)), 1e-4f);
}

}  // namespace
}  // namespace zorvath
