// How long flames and frost hold on a creature.

#include "game/weapons/common/fire_and_frost.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

using FireAndFrostTest = EngineTest;

struct Clocks {
  const char* rule;
  // Frames of a two-frame clock that still burn and freeze.
  int held;
};

// A creature's clocks run out once more than their time has passed (the fish's and the Monstro's), or, where it says
// so, already once it is reached (the goblin's).
TEST_F(FireAndFrostTest, TheClocksRunOutPastOrAtTheirTime) {
  for (const auto& [rule, held] : {Clocks{"", 2}, Clocks{", m_outAtTime: true", 1}}) {
    SCOPED_TRACE(rule);
    auto& elements = Spawn(Format("FireAndFrost: {{m_fire: fire, m_ice: ice, m_fireTime: {0}, m_freezTime: {0}{1}}}\n"
                                  "children:\n"
                                  "  fire: {{extends: weapons/common/creature_fire}}\n"
                                  "  ice: {{extends: weapons/common/creature_ice}}\n",
                                  2 * Time::FRAME, rule))
                         .Get<FireAndFrost>();
    RunFrames(1);
    elements.Burn();
    elements.Freez();
    for (int frame = 1; frame <= held; ++frame) {
      RunFrames(1);
      EXPECT_TRUE(elements.onFire()) << frame;
      EXPECT_TRUE(elements.inFreez()) << frame;
    }
    RunFrames(1);
    EXPECT_FALSE(elements.onFire());
    EXPECT_FALSE(elements.inFreez());
  }
}

}  // namespace
}  // namespace zorvath
