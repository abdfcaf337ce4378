/*
 * Checks the achievement rules without a room: hooks and hits feed the rule of a number, and an
 * Attempt or a direct poll reads its progress. Most cases are stories played twice, as meant and
 * narrowly missed, with all rules forgotten before each ending. The difference between the endings
 * therefore marks a limit or a condition of the rule. Later tests cover what outlasts a reset or
 * an offer, where windows of time end, and achievements built by number. Rules are shared by
 * number, so a hook may act before the attempt that reads it exists.
 */
#include <gmock/gmock.h>

#include <array>
#include <utility>

#include "engine/scene/component.h"
#include "game/achievements/attempt.h"
#include "game/achievements/base_achievement.h"
#include "game/achievements/hooks.h"
#include "game/achievements/turbo_weapon.h"
#include "game/grid/weapon_type.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

// Each call makes a new object under the same name, so the rules have to tell objects apart by
// identity.
Object& Thing() { return Object::Create("thing"); }

// Lets a test set the turbo state that a rule reads from the weapon handed over with a hit.
struct TestWheel : Component, TurboWeapon {
  bool IsInTurbo() const override { return turbo; }
  bool turbo = false;
};

using AchievementRules = EngineTest;

TEST_F(AchievementRules, FlagsAndTallies) {
  ExpectOnlyTheRightEndingEarns({
      {97, "before a reset",
       [](Attempt& a, bool miss) {
         Achievement97::Progress();
         if (miss) a.Reset();
       }},
      {5, "one launch short", [](Attempt&, bool miss) { Times(5 - miss, Achievement5::Progress); }},
      {13, "just short", [](Attempt&, bool miss) { Times(4, [=] { Achievement13::Progress(miss ? 249.9f : 250); }); }},
      {41, "reached but not passed", [](Attempt&, bool miss) { Achievement41::Progress(miss ? 200 : 200.1f); }},
      {11, "a bolt fell out",
       [](Attempt&, bool miss) {
         // Each call reports the present number and does not add to it, so 14 takes back the 15.
         // No poll comes between them, or the attempt would have kept it as earned.
         Achievement11::Progress(15);
         if (miss) Achievement11::Progress(14);
       }},
      {254, "two fish do not add up",
       [](Attempt&, bool miss) {
         // The best single value counts: 49 and 30 would pass 50 if they were added.
         Achievement254::Update(miss ? 49 : 50);
         Achievement254::Update(30);
       }},
      {3, "another weapon between",
       [](Attempt& a, bool miss) {
         // Mine and wall hits between the calls do not break the row of three, but a saw does.
         Times(2, Achievement3::Progress);
         a.Hits({MINE, M_MINE, miss ? SAW : WALLS_WEAPONS});
         Achievement3::Progress();
       }},
      {101, "always the same ray",
       [](Attempt&, bool miss) {
         // Twelve hits that alternate between two rays earn it; twelve from one ray do not.
         const std::array rays{&Thing(), &Thing()};
         for (int i = 0; i < 12; ++i) Achievement101::Progress(rays[miss ? 0 : i % 2]);
       }},
      {102, "too slow",
       [](Attempt& a, bool miss) {
         // The minute before the game starts must not count, since the limit lies between 29 and
         // 31 seconds from the start.
         a.Run(60);
         a.GameStart();
         a.Run(miss ? 31 : 29);
         Achievement102::Progress(1);
       }},
      {231, "a second dagger was thrown",
       [](Attempt&, bool miss) {
         // 10 and 5 from the same dagger add up to enough. Once a second dagger is set, reports
         // from the first are ignored, even a full 15.
         Object& dagger = Thing();
         Achievement231::SetDagger(dagger);
         Achievement231::Progress(dagger, 10);
         if (miss) Achievement231::SetDagger(Thing());
         Achievement231::Progress(dagger, miss ? 15 : 5);
       }},
  });
}

// A lab flag fills its bar as it is earned; a dungeon or armory flag leaves it empty, but for the lab's block.
TEST_F(AchievementRules, OnlyTheLabsFlagsFillTheirBars) {
  struct Flag {
    int number;
    void (*complete)();
    float bar;
  };
  for (const auto [number, complete, bar] :
       {Flag{4, Achievement4::Complete, 1}, Flag{229, Achievement229::Complete, 1},
        Flag{138, Achievement138::Complete, 1}, Flag{142, Achievement142::Progress, 0},
        Flag{143, Achievement143::Complete, 0}, Flag{232, Achievement232::Complete, 0}}) {
    SCOPED_TRACE(number);
    Attempt attempt(number);
    EXPECT_FALSE(attempt.IsEarned());
    complete();
    EXPECT_TRUE(attempt.IsEarned());
    // Being met is separate from the bar: 142 is earned while its poll returns 0, so completion
    // cannot be read from the progress alone.
    EXPECT_EQ(attempt.Poll(), bar);
  }
}

TEST_F(AchievementRules, AFishRideShowsItsLengthUntilTheFrameAfterItsBumpRunsOut) {
  Attempt ride(141);
  Achievement141::Progress(12);
  // The wall hit starts the half second in which the guillotine has to follow.
  ride.Hit(WALLS_WEAPONS);
  ride.Run(0.5f);
  EXPECT_EQ(ride.Poll(), 12) << "the frame in which the half second runs out";
  EXPECT_EQ(ride.Poll(), 0);
  // A ride of 12 would have been long enough, but it is gone by now.
  ride.Hit(GUILLOTINE);
  EXPECT_FALSE(ride.IsEarned());
}

// Quarter-second polls, so that each second closes on a known poll.
TEST_F(AchievementRules, EachWindowOfSecondsKeepsItsOwnClock) {
  // Returns the progress of the last poll only. The time passed in stays 0, so these windows have
  // to add up the frame lengths.
  const auto polls = [](AchievementRule& rule, int count) {
    float progress = 0;
    for (int i = 0; i < count; ++i) progress = rule.Poll({0.25f, 0});
    return progress;
  };
  AchievementRule& flames = AchievementRule::Of(38);
  AchievementRule& hits = AchievementRule::Of(271);
  AchievementRule& cuts = AchievementRule::Of(243);
  for (AchievementRule* rule : {&flames, &hits, &cuts}) {
    // Three quarters leave each clock in the middle of a second, which shows whether a new offer
    // starts it afresh.
    rule->Offer();
    polls(*rule, 3);
  }

  // A new firegun card starts a whole second: what burns at once is counted for three.
  flames.Offer();
  Achievement38::Progress(1500);
  // Eleven polls make 2.75 s, and the twelfth closes the third second with 1500 + 500 = 2000 still
  // in the window.
  polls(flames, 11);
  Achievement38::Progress(500);
  EXPECT_TRUE(flames.IsMet(polls(flames, 1)));

  // A new Monstro card closes a second at its first poll: the next whole three hold what comes after it.
  hits.Offer();
  polls(hits, 1);
  for (int i = 0; i < 600; ++i) Achievement271::Progress(1);
  // With the last poll, 15 follow the closing one, or 3.75 s. Three seconds have closed and the
  // fourth is open, so 600 and 400 hits count together.
  polls(hits, 14);
  for (int i = 0; i < 400; ++i) Achievement271::Progress(1);
  EXPECT_TRUE(hits.IsMet(polls(hits, 1)));

  // The axe's seconds run on from before; the poll that closes a second still counts the oldest.
  cuts.Offer();
  polls(cuts, 2);  // a second closes here, after 3 + 2 quarters
  Achievement243::Progress(1500);
  // The sixteenth poll after the closing one ends the fourth second and still returns 1500 + 500.
  // The next has dropped the 1500.
  polls(cuts, 15);
  Achievement243::Progress(500);
  EXPECT_TRUE(cuts.IsMet(polls(cuts, 1)));
  EXPECT_EQ(polls(cuts, 1), 500);
}

TEST_F(AchievementRules, ABlackHoleOrASpikeExactlyThreeSecondsAgoIsOutOfTheWindow) {
  struct Window {
    int number;
    void (*add)(float time);
    int events;
  };
  for (const Window& window :
       {Window{30, Achievement30::AddActivation, 8}, Window{99, Achievement99::AddActivation, 11},
        Window{300, Achievement300::AddActivation, 11}}) {
    SCOPED_TRACE(window.number);
    AchievementRule& rule = AchievementRule::Of(window.number);
    rule.Offer();
    // At 12.99 the events are 2.99 s old and count; at 13 they are exactly 3 s old and do not. The
    // time passed to the poll decides this, not the frame length.
    for (int i = 0; i < window.events; ++i) window.add(10);
    EXPECT_TRUE(rule.IsMet(rule.Poll({0.01f, 12.99f})));
    EXPECT_EQ(rule.Poll({0.01f, 13}), 0);
  }
}

TEST_F(AchievementRules, ThePiranhasFinishingSceneIsLogged) {
  Attempt piranhas(72);
  // The capture has to start before the hook is called, because the line is logged by that call
  // and not by a later poll.
  testing::internal::CaptureStderr();
  Achievement72::Progress();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("GameSave.A_Piranhality!!!"));
  EXPECT_TRUE(piranhas.IsEarned());
}

TEST_F(AchievementRules, ChannelsAndSets) {
  ExpectOnlyTheRightEndingEarns({
      {204, "one element cannot stand in for another",
       [](Attempt&, bool miss) {
         // The surplus of 500 in fire and in ice does not make up for the one that lightning
         // lacks.
         Achievement204::AddFire(1500);
         Achievement204::AddIce(1500);
         Achievement204::AddLightning(miss ? 999 : 1000);
       }},
      {34, "the dungeon's minigun",
       [](Attempt&, bool miss) {
         for (int type : {miss ? M_MINIGUN : MINIGUN, FIREGUN, GUN, LASER}) Achievement34::Progress(type);
       }},
      {133, "a wall between",
       [](Attempt&, bool miss) {
         // The reset drops the three directions gathered so far, which leaves only the last.
         Achievement133::Up();
         Achievement133::Right();
         Achievement133::Down();
         if (miss) Achievement133::Reset();
         Achievement133::Left();
       }},
      {182, "one weapon twice",
       [](Attempt& a, bool miss) {
         // Eight different types are needed; a second wheel leaves seven.
         a.Hits({SPEAR, GOBLIN_CANNON, SAW_DUNGEON, M_AXE, M_HAY, HOOK_STATIC, WHEEL, miss ? WHEEL : GUILLOTINE});
       }},
      {199, "a spring that only bounces",
       [](Attempt& a, bool miss) {
         // The hit by the spring does not count for it; only its explosion does.
         a.Hits({M_MINE, M_FISH, M_SHEEP, M_SPRING});
         if (!miss) Achievement199::SpringExplotion();
       }},
      {316, "off the wheel between",
       [](Attempt& a, bool miss) {
         Achievement316::ProgressExp(500);
         Achievement316::SetOn(!miss);
         // The poll lets a frame pass off the wheel, which loses the 500 from the explosion. The
         // other three sources cannot make up for it.
         a.Poll();
         Achievement316::SetOn(true);
         for (auto hit : {Achievement316::ProgressElem, Achievement316::ProgressAxe, Achievement316::ProgressShotgun})
           hit(500);
       }},
      {107, "the same Monstro again",
       [](Attempt&, bool miss) {
         // The first and six new ones make seven; hitting the first again adds nothing.
         Object& first = Thing();
         Achievement107::Progress(first);
         Times(6, [&] { Achievement107::Progress(miss ? first : Thing()); });
       }},
      {212, "before the first poll of the attempt",
       [](Attempt& a, bool miss) {
         // Parts that arrive after a reset count only once a poll has followed it.
         a.Reset();
         if (!miss) a.Poll();
         Times(7, [] { Achievement212::AddPart(Thing()); });
       }},
      {258, "goblins cannot stand in for a fish",
       [](Attempt&, bool miss) {
         Times(5, [] { Achievement258::AddGoblins(Thing()); });
         Times(2, [] { Achievement258::AddMonster(Thing()); });
         Times(2 - miss, [] { Achievement258::AddFish(Thing()); });
       }},
      {260, "each balloon counts only ten times",
       [](Attempt&, bool miss) { Times(8 - miss, [] { Achievement260::AddBaloon(Thing(), 25); }); }},
      {314, "only the best twenty fish count",
       [](Attempt&, bool miss) {
         // The best twenty at 7 make 140. At 6.9 they make 138, though all 25 together would make
         // 172.5.
         Times(25, [=] {
           Object& fish = Thing();
           Achievement314::AddFish(fish, 0);
           Achievement314::UpdateFish(fish, miss ? 6.9f : 7);
         });
       }},
      {70, "the same pool",
       [](Attempt&, bool miss) {
         Object& pool = Thing();
         Achievement70::TrigerFire(pool);
         Achievement70::TrigerCold(miss ? pool : Thing());
       }},
  });
}

TEST_F(AchievementRules, StopwatchesAndWindows) {
  ExpectOnlyTheRightEndingEarns({
      {57, "the pause does not count",
       [](Attempt& a, bool miss) {
         // The spells add up across the stop: 4 + 3.5 = 7.5 is enough and 4 + 2.5 = 6.5 is not,
         // whatever the pauses last.
         for (float spell : {4.f, miss ? 2.5f : 3.5f}) {
           Achievement57::Start();
           a.Run(spell);
           Achievement57::Stop();
           a.Run(5);
         }
       }},
      {14, "a gap in the fire",
       [](Attempt& a, bool miss) {
         // A start each second keeps one stretch going. The wait of two seconds splits it into
         // stretches that are each too short.
         for (int second = 0; second < 16; ++second) {
           Achievement14::Start();
           a.Run(miss && second == 10 ? 2 : 1);
         }
       }},
      {25, "every cut comes with another hit",
       [](Attempt& a, bool miss) {
         // The saw's own hits leave the stretch alone, while a hit by another weapon in each frame
         // keeps breaking it.
         a.Run(16, [&] {
           Achievement25::Start();
           a.Hit(miss ? SAW_DUNGEON : SAW);
         });
       }},
      {77, "switched off between",
       [](Attempt& a, bool miss) {
         // The reset clears the time but leaves the stopwatch running, so 29 + 2 s count without a
         // new start. A stop drops the time already gathered, unlike in 57.
         Achievement77::Start();
         a.Reset();
         a.Run(29);
         if (miss) {
           Achievement77::Stop();
           Achievement77::Start();
         }
         a.Run(2);
       }},
      {82, "the floor's laser has stopped",
       [](Attempt& a, bool miss) {
         // Lasers that fire across the reset still count after it.
         for (int side : {PLACEMENT_FLOOR, PLACEMENT_R_WALL, PLACEMENT_CEILING}) Achievement82::AddLaser(side);
         a.Reset();
         if (miss) Achievement82::RemoveLaser(PLACEMENT_FLOOR);
         a.Run(3.1f);
       }},
      {87, "the ray only struck once",
       [](Attempt& a, bool miss) {
         Achievement87::DeathrayOn();
         // Each of the three has to be renewed as time goes on; a single strike by the ray soon
         // lapses.
         a.Run(2.1f, [=] {
           Achievement87::FireOn();
           Achievement87::LaserOn();
           if (!miss) Achievement87::DeathrayOn();
         });
       }},
      {111, "nine Monstros",
       [](Attempt& a, bool miss) {
         Times(10 - miss, Achievement111::AddMonster);
         Achievement111::Start();
         a.Run(31);
       }},
      {190, "the first hand let go too early",
       [](Attempt& a, bool miss) {
         Achievement190::IncHands(1);
         a.Run(6);
         // Taking hold before letting go moves the count 1, 2, 1 and the 12 s run on. The other
         // order passes through 0 and starts again, even though no poll sees the 0.
         for (int change : {1, -1}) Achievement190::IncHands(miss ? -change : change);
         a.Run(6);
       }},
      {30, "spread over four seconds",
       [](Attempt& a, bool miss) {
         // From the first to the eighth activation takes 7 * 0.3 = 2.1 s as meant but 3.5 s in the
         // miss, too long for the window of three.
         Times(8, [&] {
           Achievement30::AddActivation(a.clock());
           a.Run(miss ? 0.5f : 0.3f);
         });
       }},
      {263, "one pop too early",
       [](Attempt& a, bool miss) {
         Achievement263::AddPop();
         a.Run(miss ? 0.6f : 0.3f);
         Times(6, Achievement263::AddPop);
       }},
      {38, "the first half is too old",
       [](Attempt& a, bool miss) {
         Achievement38::Progress(1000);
         a.Run(miss ? 3.1f : 2.5f);
         Achievement38::Progress(1000);
       }},
      {271, "damage is not hits",
       [](Attempt&, bool miss) { Times(1000 - miss, [] { Achievement271::Progress(50); }); }},
      {292, "within the cooldown",
       [](Attempt& a, bool miss) {
         // The cooldown lies between 0.3 and 0.6 s, and calls that come within it are not counted.
         Times(5, [&] {
           a.Run(miss ? 0.3f : 0.6f);
           Achievement292::Progress();
         });
       }},
  });
}

TEST_F(AchievementRules, Sequences) {
  ExpectOnlyTheRightEndingEarns({
      {6, "a saw between",
       [](Attempt& a, bool miss) {
         // Each spring followed by a spike is one bounce, three in all. A wall hit between them
         // and a repeated spike do no harm.
         a.Hits({SPRING, SPICKE, SPRING_L, miss ? SAW : WALLS_WEAPONS, SPICKE, SPICKE, SPRING_R, SPICKE});
       }},
      {17, "all from one side",
       [](Attempt&, bool miss) {
         // Both sides have to occur among the three, but they need not alternate.
         Achievement17::Progress(PLACEMENT_L_WALL);
         Times(2, [=] { Achievement17::Progress(miss ? PLACEMENT_L_WALL : PLACEMENT_R_WALL); });
       }},
      {18, "a burn between",
       [](Attempt& a, bool miss) {
         a.Hits({GUN, miss ? PERIODIC_FIRE : WALLS_WEAPONS});
         Achievement18::Progress();
       }},
      {23, "a wall between",
       [](Attempt& a, bool miss) {
         // Repeats of the current weapon are allowed. A wall hit breaks this sequence, whereas
         // others here pass over it.
         a.Hits({AXE, AXE, SPICKE, miss ? WALLS_WEAPONS : SPICKE, SAW});
       }},
      {78, "out of order",
       [](Attempt&, bool miss) {
         Achievement78::TrigerDisco();
         // The black hole comes too early here. It neither counts nor breaks the sequence, but it
         // has to come again after zero gravity.
         for (int type : {TELEPORT, BLACKHOLE, ZERO_GRAVITY}) Achievement78::Progress(type);
         if (!miss) Achievement78::Progress(BLACKHOLE);
       }},
      {90, "another stake",
       [](Attempt& a, bool miss) {
         // The third call has to come from the stake of the first two; hits by a stake or a wall
         // between them do not matter.
         Object& stake = Thing();
         Times(2, [&] { Achievement90::Progress(stake); });
         a.Hits({STAKE, WALLS_WEAPONS});
         Achievement90::Progress(miss ? Thing() : stake);
       }},
      {103, "anticlockwise",
       [](Attempt&, bool miss) {
         Times(4, Achievement103::IncMinilasersCount);
         // As meant the numbers run 3, 4, 1, 2 and so on for three rounds, so the start may be
         // anywhere. The miss runs 4, 3, 2, 1.
         for (int i = 0; i < 12; ++i) Achievement103::Progress(miss ? 4 - i % 4 : 1 + (i + 2) % 4);
       }},
      {141, "too long after the wall",
       [](Attempt& a, bool miss) {
         Achievement141::Progress(12);
         a.Hits({M_FISH, WALLS_WEAPONS});
         a.Run(miss ? 0.6f : 0.3f);
         a.Hit(GUILLOTINE);
       }},
      {153, "no turbo",
       [](Attempt& a, bool miss) {
         Object& wheel = Thing();
         wheel.Add<TestWheel>().turbo = !miss;
         a.Hit(WHEEL, &wheel);
         a.Hits({WALLS_WEAPONS, GUILLOTINE});
       }},
      {154, "back to the first wheel",
       [](Attempt& a, bool miss) {
         // Four different wheels in a row are needed; a return to the first breaks the row.
         Object& first = Thing();
         for (Object* wheel : {&first, &Thing(), miss ? &first : &Thing(), &Thing()}) {
           Achievement154::Progress(wheel);
           a.Hits({WHEEL, WALLS_WEAPONS});
         }
       }},
      {156, "a second spear",
       [](Attempt& a, bool miss) {
         // A hit by another spear drops the 10 gathered by the first, and the remaining 5 are too
         // few.
         a.Hit(M_CENTER_SPEAR, &Thing());
         Achievement156::Progress(10);
         if (miss) a.Hit(M_CENTER_SPEAR, &Thing());
         Achievement156::Progress(5);
       }},
      {227, "a second wheel",
       [](Attempt& a, bool miss) {
         // 45 and 45 add up to 90 on one wheel, while a change of wheel starts the count again.
         Object& wheel = Thing();
         for (Object* holder : {&wheel, miss ? &Thing() : &wheel}) {
           a.Hit(WHEEL, holder);
           Times(45, Achievement227::Progress);
         }
       }},
      {305, "never caught",
       [](Attempt&, bool miss) {
         Achievement305::Reset();
         Achievement305::UpdateFlight(true);
         Achievement305::Progress(10);
         if (!miss) Achievement305::Complete();
       }},
      {320, "nothing between the stakes",
       [](Attempt& a, bool miss) {
         // Here a hit by another weapon is required between the stakes, and a new stake with a
         // pause is not enough.
         Times(4, [&] {
           a.Hit(STAKE, &Thing());
           Achievement320::Reset();
           a.Run(2);
           if (!miss) a.Hit(GUN);
         });
       }},
  });
}

TEST_F(AchievementRules, SomeFeatsOutlastTheReset) {
  // Both hooks act before their attempts offer the rule, so the offer must not clear them.
  Achievement22::Progress();
  Achievement28::Complete();
  EXPECT_TRUE(Attempt(22).IsEarned());
  EXPECT_TRUE(Attempt(28).IsEarned());

  Achievement17::Progress(PLACEMENT_R_WALL);
  EXPECT_EQ(Attempt(17).Poll(), 1);

  // The spring is remembered across the reset, so the spike after it completes one bounce.
  Attempt bounce(6);
  bounce.Hit(SPRING);
  bounce.Reset();
  bounce.Hit(SPICKE);
  EXPECT_EQ(bounce.Poll(), 1);
}

// A creature that took hold before the reset and lets go after it drives the count below 0, so the next one that
// takes hold does not count yet.
TEST_F(AchievementRules, WhatLeavesAfterAResetLeavesADebt) {
  const std::pair<int, void (*)(int)> counts[] = {
      {165, Achievement165::IncFish},
      {185, Achievement185::Progress},
      {190, Achievement190::IncHands},
      {257, [](int change) { change > 0 ? Achievement257::AddBomb() : Achievement257::RemoveBomb(); }},
  };
  for (auto [number, count] : counts) {
    count(1);
    // The offer sets the count to 0, and the calls then take it to -1, 0 and 1. The second of
    // polling after each new hold lets rules that measure time show progress as well.
    Attempt attempt(number);
    count(-1);
    EXPECT_EQ(attempt.Poll(), 0) << number;
    count(1);
    attempt.Run(1);
    EXPECT_EQ(attempt.Poll(), 0) << number;
    count(1);
    attempt.Run(1);
    EXPECT_GT(attempt.Poll(), 0) << number;
  }
}

TEST_F(AchievementRules, AFishOnTwoBalloonsIsCarriedUntilBothLetGo) {
  Object& fish = Thing();
  Times(2, [&] { Achievement264::AddFish(fish); });
  Achievement264::RemoveFish(fish, false);
  EXPECT_TRUE(Achievement264::HaveFish(fish));

  // The fish is on two balloons again, and passing true releases it from both with one call.
  Achievement264::AddFish(fish);
  Achievement264::RemoveFish(fish, true);
  EXPECT_FALSE(Achievement264::HaveFish(fish));
}

TEST_F(AchievementRules, TheAirRaidIgnoresAttacksFromBeforeItWasOffered) {
  const auto raid = [] {
    for (auto attack : {Achievement265::Fish, Achievement265::Spider, Achievement265::Bomb, Achievement265::Monster,
                        Achievement265::Goblin})
      attack();
  };
  // Unlike 22 and 28, this rule forgets earlier attacks when it is offered, so all five have to
  // come again.
  raid();
  Attempt attempt(265);
  EXPECT_FALSE(attempt.IsEarned());
  raid();
  EXPECT_TRUE(attempt.IsEarned());
}

TEST_F(AchievementRules, ACooldownThatEndsExactlyOnAFrameStillEnds) {
  Attempt attempt(292);
  // Lets any cooldown still running end before the delay is shortened to one frame.
  attempt.Run(1);
  Achievement292::SetDelay(Time::FRAME);
  // Five calls on five successive frames all have to count. If rounding kept the cooldown alive at
  // its very end, some would be lost.
  attempt.Run(5 * Time::FRAME, Achievement292::Progress);
  EXPECT_TRUE(attempt.IsEarned());
}

TEST_F(AchievementRules, EveryNumberCanBeBuiltAndNoneIsEarnedByWaiting) {
  // The range goes one beyond the numbers 1 to 323 at either end, so numbers that are not offered
  // have to build as well and stay at 0.
  for (int number = 0; number <= 324; ++number) {
    BaseAchievement achievement = BaseAchievement::CreateByNumber(number, 0);
    Times(100, [&] { achievement.Update(); });
    EXPECT_FALSE(achievement.IsCompleted()) << number;
    EXPECT_EQ(achievement.GetGrogress(), 0) << number;
  }
}

TEST_F(AchievementRules, BorrowedNumbersFollowTheirLenders) {
  for (auto [number, event] : {std::pair{222, &Achievement5::Progress}, {300, &Achievement2::MineExploded}}) {
    BaseAchievement achievement = BaseAchievement::CreateByNumber(number, 0);
    // The events go to the hooks of 5 and 2, not to those of the numbers built. Five launches are
    // just what 5 itself needs.
    Times(5, event);
    achievement.Update();
    EXPECT_TRUE(achievement.IsCompleted()) << number;
  }
}

}  // namespace
}  // namespace zorvath
