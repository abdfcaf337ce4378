/*
 * Checks the rules that read the state of the real dummy besides the hits and hooks they receive.
 * Each story sets the dummy's flags or position by hand and is played once as meant and once as a
 * near miss. The rules are forgotten before each ending but the dummy is shared, so a story has to
 * set up or put back whatever it relies on.
 */
#include "engine/physics/collider.h"
#include "game/achievements/attempt.h"
#include "game/achievements/hooks.h"
#include "game/core/game.h"
#include "game/grid/base_weapon.h"
#include "game/grid/grid_element.h"
#include "game/ragdoll/ragdoll.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

// Needs a room with a dummy in it, so a mode must have been entered first.
Ragdoll& Dummy() { return *Game::instance().GetRagdoll(); }

using DummyRules = PlayTest;

TEST_F(DummyRules, FollowWhatHoldsTheDummyAndWhereItIs) {
  Run("skip-tutorials\nmode 2");
  ExpectOnlyTheRightEndingEarns({
      {26, "a teleport between",
       [](Attempt& a, bool miss) {
         Times(2, [&] {
           a.Run(1, [] {
             Achievement26::Start();
             Dummy().object().Move({0.4f, 0});
           });
           if (miss) Achievement26::Reset();
         });
       }},
      {42, "it hung on the hook already",
       [](Attempt& a, bool miss) {
         if (miss) Dummy().SetOnHook(true);
         Achievement42::Progress(ROCKET);
         a.Hits({ROCKET, HOOK});
         // The dummy outlives this ending, so the hook must not stay set for the stories that
         // follow.
         if (miss) Dummy().SetOnHook(false);
       }},
      {45, "outside the black hole",
       [](Attempt&, bool miss) {
         Dummy().m_inBlackhole = !miss;
         Achievement45::Progress(4000);
       }},
      {46, "the flame has gone out",
       [](Attempt& a, bool miss) {
         Dummy().m_isOnStake = true;
         // The ending before this one leaves the flag set, and it has to be clear while the
         // flame's time runs.
         Dummy().m_inBlackhole = false;
         a.Hit(FIREGUN);
         a.Run(miss ? 0.3f : 0.1f);
         Dummy().m_inBlackhole = true;
       }},
      {51, "the rocket has let go",
       [](Attempt& a, bool miss) {
         Dummy().m_isOnRocket = true;
         a.Hits({LIGHTNING, FIREGUN, WATER_POOL});
         Dummy().m_isOnRocket = !miss;
         a.Hit(ACID);
       }},
      {91, "another weapon helped",
       [](Attempt& a, bool miss) {
         // Earlier stories have moved the dummy, so it starts from a known height: -4 at the reset
         // and 3.1 at the last hit.
         Dummy().object().Move(Vec2(0, -4) - Dummy().GetPos());
         a.Hit(STAKE);
         a.Reset();
         Dummy().object().Move({0, 7.1f});
         a.Hits({STAKE, miss ? GUN : WALLS_WEAPONS});
       }},
  });
}

TEST_F(DummyRules, RestingOnTheBlockCountsOnceThePlayHasComeToRest) {
  Run("skip-tutorials\nmode 4\nplay");
  // Created inactive, so that its type, size and weapon are in place before it wakes.
  Object& block = Template("grid/element").InstantiateInactive();
  block.Get<GridElement>().SetWeaponType(M_BLOCK);
  block.Get<BoxCollider>().SetSize({12, 1});
  block.Add<BaseWeapon>();
  block.SetPosition({0, -3});
  block.SetActive(true);
  EXPECT_EQ(Attempt(208).Poll(), 0);
  RunUntil([] { return Dummy().CollisionWithBlock(); }, "the dummy to land on the block", 5);

  ExpectOnlyTheRightEndingEarns({
      {208, "hurt while it rests",
       [](Attempt& a, bool miss) {
         // These polls advance only the attempt's clock, so the dummy stays on the block
         // throughout. A hit by the block itself lets the two spells of 6 s join, while the axe
         // breaks them apart.
         a.Run(20);
         Achievement208::Check();
         a.Run(6);
         a.Hit(miss ? M_AXE : M_BLOCK);
         a.Run(6);
       }},
  });
}

}  // namespace
}  // namespace zorvath
