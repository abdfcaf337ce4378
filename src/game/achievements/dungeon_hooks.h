#pragma once

// What the game reports to the dungeon achievements, numbers 132 to 229. Their targets are in dungeon_rules.cpp.

#include "game/achievements/hook_shapes.h"

namespace zorvath {

// The finishing scene of a weapon starts.
using Achievement143 = FlagHooks<143>;  // guillotine, once the scene lights its fire
using Achievement147 = FlagHooks<147>;  // hook
using Achievement155 = FlagHooks<155>;  // wheel
using Achievement159 = FlagHooks<159>;  // spears
using Achievement163 = FlagHooks<163>;  // spider
using Achievement167 = FlagHooks<167>;  // fish
using Achievement171 = FlagHooks<171>;  // arbalest
using Achievement175 = FlagHooks<175>;  // minigun
using Achievement179 = FlagHooks<179>;  // hay
using Achievement183 = FlagHooks<183>;  // saw
using Achievement187 = FlagHooks<187>;  // goblin cannon
using Achievement191 = FlagHooks<191>;  // hand
using Achievement196 = FlagHooks<196>;  // frost dragon
using Achievement197 = FlagHooks<197>;  // fire dragon
using Achievement201 = FlagHooks<201>;  // sheep
using Achievement205 = FlagHooks<205>;  // Tesla
using Achievement217 = FlagHooks<217>;  // mine
using Achievement221 = FlagHooks<221>;  // axe
using Achievement225 = FlagHooks<225>;  // springs
using Achievement229 = FlagHooks<229>;  // the lab's block

// A hit kills a part.
using Achievement142 = FlagHooks<142>;   // the head, by the guillotine
using Achievement146 = FlagHooks<146>;   // held by a hook
using Achievement186 = FlagHooks<186>;   // with a goblin clinging to it
using Achievement189 = FlagHooks<189>;   // by the hand
using Achievement192 = CountHooks<192>;  // by a dragon
using Achievement219 = CountHooks<219>;  // by the axe

// Things that happen once.
using Achievement135 = FlagHooks<135>;  // a broken axe flies while gravity does not point down
using Achievement136 = FlagHooks<136>;  // a voodoo starts to enlarge the dummy
using Achievement138 = FlagHooks<138>;  // a teleport sucks at the enlarged dummy
using Achievement148 = FlagHooks<148>;  // a saw or a hook is placed on a track
using Achievement152 = FlagHooks<152>;  // a wheel uses its last spin
using Achievement209 = FlagHooks<209>;  // a web ties a part to the block
using Achievement210 = FlagHooks<210>;  // the dummy is teleported
using Achievement213 = FlagHooks<213>;  // a flying axe enters a teleport

// Events that are counted.
using Achievement132 = CountHooks<132>;  // gravity changes direction
using Achievement145 = CountHooks<145>;  // a mine explodes while the dummy hangs on a hook
using Achievement150 = CountHooks<150>;  // a moving hook hands the dummy over
using Achievement158 = CountHooks<158>;  // an arbalest hits the dummy on a spear
using Achievement169 = CountHooks<169>;  // an arbalest bolt hits the dummy
using Achievement170 = CountHooks<170>;  // an arbalest bolt sticks in a wall
using Achievement181 = CountHooks<181>;  // a saw runs dry
using Achievement193 = CountHooks<193>;  // a patch of dragon fire burns a part
using Achievement194 = CountHooks<194>;  // a frost spike hits a part
using Achievement200 = CountHooks<200>;  // a sheep enters hay
using Achievement203 = CountHooks<203>;  // the Tesla breaks a web
using Achievement207 = CountHooks<207>;  // a hand on the block runs dry
using Achievement216 = CountHooks<216>;  // a mine explodes
using Achievement218 = CountHooks<218>;  // an axe strikes a goblin
using Achievement223 = CountHooks<223>;  // a spring on the floor runs dry
using Achievement224 = CountHooks<224>;  // a spring runs dry
using Achievement226 = CountHooks<226>;  // a spear trap runs dry

// Damage.
using Achievement140 = SumHooks<140>;  // by the guillotine
using Achievement151 = SumHooks<151>;  // while the dummy hangs on a moving hook
using Achievement160 = SumHooks<160>;  // by spiders
using Achievement162 = SumHooks<162>;  // while a web holds the dummy to the ceiling
using Achievement166 = SumHooks<166>;  // by fish
using Achievement168 = SumHooks<168>;  // by an arbalest while the dummy hangs on a hook
using Achievement172 = SumHooks<172>;  // by the minigun
using Achievement176 = SumHooks<176>;  // by hay
using Achievement180 = SumHooks<180>;  // by a saw
using Achievement184 = SumHooks<184>;  // by goblins
using Achievement188 = SumHooks<188>;  // by the hand while the dummy is on a wheel
using Achievement202 = SumHooks<202>;  // by the Tesla to a shrunken part
using Achievement220 = SumHooks<220>;  // by a broken axe
using Achievement228 = SumHooks<228>;  // by an axe

struct Achievement204 : AchievementHooks<204, ChannelsRule> {
  enum Element { FIRE, ICE, SHOCK };

  static void AddFire(float damage) { rule().Add(FIRE, damage); }
  static void AddIce(float damage) { rule().Add(ICE, damage); }
  static void AddLightning(float damage) { rule().Add(SHOCK, damage); }
};

// Distances and times.
using Achievement134 = SumHooks<134>;  // the dummy moves while gravity does not point down
using Achievement137 = SumHooks<137>;  // seconds in which the dummy is shrunk
using Achievement144 = SumHooks<144>;  // seconds in which the dummy hangs on a hook
using Achievement149 = SumHooks<149>;  // a saw moves along its track
using Achievement164 = SumHooks<164>;  // a fish carries the dummy
using Achievement198 = SumHooks<198>;  // a sheep flies

// A fish carries the dummy.
struct Achievement141 : AchievementHooks<141> {
  static void Progress(float distance);
};

// The dummy moves.
struct Achievement156 : AchievementHooks<156> {
  static void Progress(float distance);
};

using Achievement177 = ValueHooks<177>;  // the share of the dummy that hay covers
using Achievement139 = SetHooks<139>;    // a spider rides the dummy while it grows
using Achievement173 = SetHooks<173>;    // a minigun glows at its top heat

// A part is fully wrapped in web, or comes free.
struct Achievement161 : AchievementHooks<161, SetRule> {
  static void AddPart(ObjectKey part) { rule().Add(part); }
  static void RemovePart(ObjectKey part) { rule().Remove(part); }
};

// A severed head or limb enters a teleport.
struct Achievement212 : AchievementHooks<212, SetRule> {
  static void AddPart(ObjectKey part) { rule().Add(part); }
};

// A gravity selector turns gravity; reset when the dummy touches a wall.
struct Achievement133 : AchievementHooks<133> {
  static void Up();
  static void Right();
  static void Down();
  static void Left();
  static void Reset();
};

// A centre spear thrusts.
struct Achievement157 : AchievementHooks<157, BurstRule> {
  static void AddHit() { rule().AddNow(); }
};

// A creature takes hold of the dummy (+1) or is gone (-1).
struct Achievement165 : AchievementHooks<165, ChannelsRule> {
  enum Creature { SPIDER, FISH, GOBLIN };

  static void IncSpider(int change) { rule().Add(SPIDER, change); }
  static void IncFish(int change) { rule().Add(FISH, change); }
  static void IncGoblin(int change) { rule().Add(GOBLIN, change); }
};

// A goblin turns upside down (+1) or upright again (-1).
struct Achievement185 : AchievementHooks<185, TallyRule> {
  static void Progress(int change) { rule().Add(change); }
};

// A hand grabs the dummy (+1) or lets go (-1).
struct Achievement190 : AchievementHooks<190> {
  static void IncHands(int change);
};

// Goblins are teleported.
struct Achievement211 : AchievementHooks<211, TallyRule> {
  static void Progress() { Inc(1); }
  static void Inc(int goblins) { rule().Add(goblins); }
};

// Sequences and combinations.
using Achievement153 = WatchHooks<153>;
using Achievement182 = WatchHooks<182>;

// A wheel takes the dummy.
struct Achievement154 : AchievementHooks<154> {
  static void Progress(ObjectKey wheel);
};

// A worn-out spring explodes.
struct Achievement199 : AchievementHooks<199> {
  static void SpringExplotion();
};

// The play has come to rest.
struct Achievement208 : AchievementHooks<208> {
  static void Check();
};

// A mine explodes on the dummy; reset when a wheel lets go.
struct Achievement227 : AchievementHooks<227> {
  static void Progress();
  static void Reset();
};

// Spare numbers.
using Achievement174 = NoHooks<174>;
using Achievement178 = NoHooks<178>;
using Achievement195 = NoHooks<195>;

}  // namespace zorvath
