#pragma once

// What the game reports to the lab achievements, numbers 1 to 131. Their targets are in lab_rules.cpp.

#include "game/achievements/hook_shapes.h"

namespace zorvath {

// The finishing scene of a weapon starts.
using Achievement4 = FlagHooks<4>;    // mine
using Achievement8 = FlagHooks<8>;    // springs
using Achievement12 = FlagHooks<12>;  // crossbow
using Achievement16 = FlagHooks<16>;  // minigun
using Achievement20 = FlagHooks<20>;  // gun
using Achievement24 = FlagHooks<24>;  // axe
using Achievement28 = FlagHooks<28>;  // saw
using Achievement40 = FlagHooks<40>;  // firegun
using Achievement44 = FlagHooks<44>;  // rocket
using Achievement48 = FlagHooks<48>;  // black hole
using Achievement52 = FlagHooks<52>;  // barrel
using Achievement56 = FlagHooks<56>;  // Tesla coil
using Achievement60 = FlagHooks<60>;  // gravity gun
using Achievement64 = FlagHooks<64>;  // hook
using Achievement68 = FlagHooks<68>;  // shuriken gun
// piranhas
struct Achievement72 : FlagHooks<72> {
  static void Complete();
  static void Progress() { Complete(); }
};
using Achievement76 = FlagHooks<76>;    // shotgun
using Achievement80 = FlagHooks<80>;    // disco ball
using Achievement84 = FlagHooks<84>;    // lasers
using Achievement88 = FlagHooks<88>;    // death ray
using Achievement92 = FlagHooks<92>;    // stake
using Achievement96 = FlagHooks<96>;    // acid
using Achievement100 = FlagHooks<100>;  // spikes
using Achievement108 = FlagHooks<108>;  // Monstro
using Achievement116 = FlagHooks<116>;  // ice gun
using Achievement120 = FlagHooks<120>;  // grenade launcher
using Achievement130 = FlagHooks<130>;  // walls
using Achievement35 = FlagHooks<35>;    // any weapon that is mounted on the block
using Achievement129 = FlagHooks<129>;  // any weapon

// Things that happen once.
using Achievement22 = FlagHooks<22>;    // a blade or a point takes the head off
using Achievement33 = FlagHooks<33>;    // a weapon is mounted on the block
using Achievement47 = FlagHooks<47>;    // a black hole has used its last activation
using Achievement49 = FlagHooks<49>;    // the part that rides a barrel rocket is dead
using Achievement50 = FlagHooks<50>;    // the dummy rides a barrel rocket through a teleport
using Achievement55 = FlagHooks<55>;    // lightning hits a body part
using Achievement75 = FlagHooks<75>;    // the player shoots in the shotgun's finishing scene
using Achievement95 = FlagHooks<95>;    // a part dies while it dissolves in acid
using Achievement97 = FlagHooks<97>;    // spikes come out at the dummy
using Achievement115 = FlagHooks<115>;  // a part dies while it is frozen
using Achievement131 = FlagHooks<131>;  // the whole room is cleared

struct Achievement1 : AchievementHooks<1, FlagRule> {
  static void MinePlaced() { rule().Raise(); }
};

struct Achievement2 : AchievementHooks<2, FlagRule> {
  static void MineExploded() { rule().Raise(); }
};

struct Achievement128 : AchievementHooks<128, FlagRule> {
  static void StartTest() { rule().Raise(); }
};

// Events that are counted.
using Achievement5 = CountHooks<5>;      // a spring launches the dummy
using Achievement9 = CountHooks<9>;      // a crossbow hits the dummy on spikes
using Achievement10 = CountHooks<10>;    // a crossbow hits the head
using Achievement15 = CountHooks<15>;    // a mine explodes
using Achievement29 = CountHooks<29>;    // the dummy is teleported
using Achievement31 = CountHooks<31>;    // a cube is teleported
using Achievement43 = CountHooks<43>;    // a rocket hits the dummy on a barrel rocket
using Achievement61 = CountHooks<61>;    // a hook catches the dummy
using Achievement62 = CountHooks<62>;    // a hook has used its last catch
using Achievement66 = CountHooks<66>;    // a stuck shuriken cuts a living part
using Achievement67 = CountHooks<67>;    // a black hole starts to pull a shuriken
using Achievement71 = CountHooks<71>;    // a stake pins the dummy in water
using Achievement73 = CountHooks<73>;    // a shotgun blast hits
using Achievement85 = CountHooks<85>;    // a spring launches the dummy out of a death ray
using Achievement86 = CountHooks<86>;    // a death ray runs dry
using Achievement89 = CountHooks<89>;    // a stake pins the dummy on a hook
using Achievement94 = CountHooks<94>;    // a part touches a splash of acid
using Achievement98 = CountHooks<98>;    // spikes run dry
using Achievement105 = CountHooks<105>;  // a black hole starts to pull a Monstro; reset when one lets go
using Achievement106 = CountHooks<106>;  // an axe strikes a Monstro
using Achievement109 = CountHooks<109>;  // zero gravity activates
using Achievement110 = CountHooks<110>;  // zero gravity takes hold of a Monstro
using Achievement117 = CountHooks<117>;  // a grenade bounces
using Achievement118 = CountHooks<118>;  // a grenade explodes on the dummy
using Achievement119 = CountHooks<119>;  // the same, straight off an axe blade

// A mine's blast hits the dummy.
struct Achievement3 : AchievementHooks<3> {
  static void Progress();
};

// Damage, unless the row says otherwise.
using Achievement13 = SumHooks<13>;            // by the minigun
using Achievement21 = SumHooks<21>;            // by the axe
using Achievement37 = SumHooks<37>;            // by the firegun while the dummy is on spikes
using Achievement38 = SumHooks<38, RateRule>;  // by the firegun
using Achievement41 = SumHooks<41>;            // the distance that rockets fly
using Achievement53 = SumHooks<53>;            // by lightning while the dummy is in water
using Achievement54 = SumHooks<54>;            // while the dummy hangs on a hook
using Achievement79 = SumHooks<79>;            // by the disco ball
using Achievement114 = SumHooks<114>;          // while a part is frozen

// Counts only while the dummy is inside a black hole.
struct Achievement45 : AchievementHooks<45, TallyRule> {
  static void Progress(float damage);
};

// The damage of every hit.
using Achievement121 = SumHooks<121>;
using Achievement122 = SumHooks<122>;
using Achievement123 = SumHooks<123>;
using Achievement124 = SumHooks<124>;
using Achievement125 = SumHooks<125>;
using Achievement126 = SumHooks<126>;
using Achievement127 = SumHooks<127>;

// Values that the game measures.
using Achievement11 = ValueHooks<11>;  // the bolts stuck in the dummy
using Achievement93 = ValueHooks<93>;  // the share of the parts that dissolve in acid
using Achievement107 = SetHooks<107>;  // a Monstro bites

struct Achievement69 : AchievementHooks<69, TallyRule> {
  static void Progress(float shareOfBitesUsed) { rule().RaiseTo(shareOfBitesUsed); }
};

struct Achievement102 : AchievementHooks<102> {
  static void Progress(float destroyedShare);
};

// States that are timed.
using Achievement14 = StopwatchHooks<14>;    // the minigun keeps the dummy in the air
using Achievement57 = StopwatchHooks<57>;    // a gravity gun holds the dummy
using Achievement58 = StopwatchHooks<58>;    // a gravity gun holds the frozen dummy
using Achievement77 = StopwatchHooks<77>;    // a disco ball plays
using Achievement81 = StopwatchHooks<81>;    // lasers keep the dummy in the air
using Achievement104 = StopwatchHooks<104>;  // a disco ball plays
using Achievement112 = StopwatchHooks<112>;  // the dummy is in zero gravity
using Achievement113 = StopwatchHooks<113>;  // the dummy is frozen

using Achievement30 = BurstHooks<30>;  // a black hole activates
using Achievement99 = BurstHooks<99>;  // spikes strike

// A saw cuts the dummy.
struct Achievement25 : AchievementHooks<25> {
  static void Start();
  static void Stop();
};

// The distance that the dummy travels while it is sawn.
struct Achievement26 : AchievementHooks<26> {
  static void Start();
  static void Stop();
  static void Reset();
};

// Laser guns start and stop firing.
struct Achievement82 : AchievementHooks<82> {
  static void AddLaser(int placement);
  static void RemoveLaser(int placement);
};

// Each report holds for a moment.
struct Achievement87 : AchievementHooks<87> {
  static void FireOn();
  static void LaserOn();
  static void DeathrayOn();
};

// Monstros float in zero gravity.
struct Achievement111 : AchievementHooks<111> {
  static void AddMonster();
  static void Start();
  static void Stop();
};

// Sequences and combinations.
using Achievement6 = WatchHooks<6>;
using Achievement23 = WatchHooks<23, StepsRule>;
using Achievement46 = WatchHooks<46>;
using Achievement51 = WatchHooks<51>;
using Achievement91 = WatchHooks<91>;

// A spring attacks.
struct Achievement7 : AchievementHooks<7, ChannelsRule> {
  static void AddPlacement(int placement) { rule().Add(placement); }
};

// A gun on a side wall hits; reset when the dummy touches a wall.
struct Achievement17 : AchievementHooks<17> {
  static void Progress(int placement);
  static void Reset();
};

// The dummy enters a teleport on the ceiling.
struct Achievement18 : AchievementHooks<18, StepsRule> {
  static void Progress() { rule().Cue(); }
  static void Reset() { rule().Init(); }
};

// A gun on the block fires its last shot.
struct Achievement34 : AchievementHooks<34, ChannelsRule> {
  static void Progress(int weaponType) { rule().Add(weaponType); }
};

// A rocket explodes at the dummy; reset when the dummy touches a wall.
struct Achievement42 : AchievementHooks<42, StepsRule> {
  static void Progress(int weaponType);
  static void Reset() { rule().Init(); }
};

// The piranhas of a pool bite a burning or a frozen dummy.
struct Achievement70 : AchievementHooks<70> {
  static void TrigerFire(ObjectKey pool);
  static void TrigerCold(ObjectKey pool);
};

// A teleport, zero gravity or a black hole activates; a disco ball starts to play.
struct Achievement78 : AchievementHooks<78> {
  static void Progress(int weaponType);
  static void TrigerDisco();
};

// A stake pierces the dummy.
struct Achievement90 : AchievementHooks<90> {
  static void Progress(ObjectKey stake);
};

// The ray of a mini-laser hits.
struct Achievement101 : AchievementHooks<101> {
  static void Progress(ObjectKey ray);
};

// Something passes a side of the block.
struct Achievement103 : AchievementHooks<103> {
  enum Side : int { NONE_TRIGER = -1, LEFT_TRIGER = 1, TOP_TRIGER, RIGHT_TRIGER, BOTTOM_TRIGER };

  static void IncMinilasersCount();
  static void Progress(int side);
};

// Spare numbers: nothing reports to them, and no mode offers them.
using Achievement19 = FlagHooks<19>;
using Achievement27 = FlagHooks<27>;
using Achievement32 = FlagHooks<32>;
using Achievement36 = FlagHooks<36>;
using Achievement59 = FlagHooks<59>;
using Achievement63 = FlagHooks<63>;
using Achievement65 = FlagHooks<65>;
using Achievement74 = FlagHooks<74>;
using Achievement83 = FlagHooks<83>;
using Achievement39 = CountHooks<39>;

}  // namespace zorvath
