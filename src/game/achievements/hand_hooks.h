#pragma once

// What the game reports to the hand-mode achievements, numbers 230 to 323. Their targets are in hand_rules.cpp.

#include "game/achievements/hook_shapes.h"

namespace zorvath {

// A hit kills a body part.
using Achievement232 = FlagHooks<232>;   // by a dagger
using Achievement236 = FlagHooks<236>;   // by the shotgun while the dummy is on a wheel
using Achievement241 = FlagHooks<241>;   // by the axe
using Achievement261 = FlagHooks<261>;   // with a balloon tied to it
using Achievement304 = FlagHooks<304>;   // while the dummy hangs on a hook
using Achievement315 = FlagHooks<315>;   // by a saw
using Achievement321 = FlagHooks<321>;   // the head, by a stake
using Achievement242 = CountHooks<242>;  // by the axe
using Achievement253 = CountHooks<253>;  // with piranhas on it
using Achievement288 = CountHooks<288>;  // while it is frozen
using Achievement303 = CountHooks<303>;  // by a rocket while the dummy is on a stake
using Achievement312 = CountHooks<312>;  // while it is enlarged

// Things that happen once.
using Achievement239 = FlagHooks<239>;  // one axe blow deals more than 300
using Achievement240 = FlagHooks<240>;  // one axe blow deals more than 400 in mid-air
using Achievement245 = FlagHooks<245>;  // a web pins a part to the ceiling
using Achievement246 = FlagHooks<246>;  // a web pins a part to the floor under water
using Achievement272 = FlagHooks<272>;  // a black hole throws the dummy out
using Achievement307 = FlagHooks<307>;  // a touch triggers zero gravity
using Achievement309 = FlagHooks<309>;  // a touch triggers a gravity selector
using Achievement322 = FlagHooks<322>;  // a finishing scene starts
using Achievement323 = FlagHooks<323>;  // the player picks the target formation of two

// Events that are counted.
using Achievement230 = CountHooks<230>;  // a dagger sticks in the dummy
using Achievement233 = CountHooks<233>;  // a dagger sticks in a wall
using Achievement234 = CountHooks<234>;  // the shotgun hits
using Achievement250 = CountHooks<250>;  // a bomb that the axe has struck explodes on the dummy
using Achievement270 = CountHooks<270>;  // a Monstro dies on a balloon
using Achievement275 = CountHooks<275>;  // a bomb from a black hole explodes on the dummy
using Achievement279 = CountHooks<279>;  // a goblin leaps from the water onto the dummy
using Achievement283 = CountHooks<283>;  // a teleported rocket explodes on the dummy
using Achievement291 = CountHooks<291>;  // a frost spike shatters
using Achievement296 = CountHooks<296>;  // a rocket barrel catches the dummy in mid-air
using Achievement297 = CountHooks<297>;  // a bomb hits the dummy on a rocket
using Achievement301 = CountHooks<301>;  // spikes run dry
using Achievement302 = CountHooks<302>;  // a stake on the ceiling runs dry
using Achievement308 = CountHooks<308>;  // gravity turns while the dummy has more than three balloons

// Damage.
using Achievement235 = SumHooks<235>;            // by the shotgun to the shrunken dummy
using Achievement238 = SumHooks<238>;            // by the axe
using Achievement243 = SumHooks<243, RateRule>;  // by the axe
using Achievement248 = SumHooks<248>;            // by bombs
using Achievement252 = SumHooks<252>;            // by piranhas
using Achievement256 = SumHooks<256>;            // while the dummy is in water
using Achievement266 = SumHooks<266>;            // while balloons hold the dummy up; reset when it touches a wall
using Achievement268 = SumHooks<268>;            // by Monstros
using Achievement274 = SumHooks<274>;            // inside a black hole; reset when it throws the dummy out
using Achievement276 = SumHooks<276>;            // by goblins
using Achievement284 = SumHooks<284>;            // by fire in zero gravity
using Achievement299 = SumHooks<299>;            // by rockets while the dummy rides one
using Achievement319 = SumHooks<319>;            // by the disco ball

// A Monstro hits. Hits are counted, whatever their damage.
struct Achievement271 : AchievementHooks<271, RateRule> {
  static void Progress(float /*damage*/) { rule().Add(1); }
};

struct Achievement293 : AchievementHooks<293, ChannelsRule> {
  enum Element { FIRE, ICE, SHOCK };

  static void ProgressFire(float damage) { rule().Add(FIRE, damage); }
  static void ProgressIce(float damage) { rule().Add(ICE, damage); }
  static void ProgressLightning(float damage) { rule().Add(SHOCK, damage); }
};

// Damage while the dummy is on a wheel.
struct Achievement316 : AchievementHooks<316> {
  static void SetOn(bool onWheel);
  static void ProgressExp(float damage);
  static void ProgressElem(float damage);
  static void ProgressAxe(float damage);
  static void ProgressShotgun(float damage);
};

// Distances.
using Achievement262 = SumHooks<262>;  // balloons carry the dummy
using Achievement280 = SumHooks<280>;  // rockets fly
using Achievement290 = SumHooks<290>;  // the frozen dummy moves; reset when it thaws

// Only the dagger thrown last is measured.
struct Achievement231 : AchievementHooks<231> {
  static void SetDagger(ObjectKey dagger);
  static void Progress(ObjectKey dagger, float distance);
};

// How far one piranha has travelled out of the water.
struct Achievement254 : AchievementHooks<254, TallyRule> {
  static void Update(float distance) { rule().RaiseTo(distance); }
};

// The dummy flies from one hook (Reset) to another (Complete).
struct Achievement305 : AchievementHooks<305> {
  static void Reset();
  static void UpdateFlight(bool inFlight);
  static void Progress(float distance);
  static void Complete();
};

// A piranha touches a saw, and then reports how far it has ridden saws whenever that grows.
struct Achievement314 : AchievementHooks<314, ScoresRule> {
  static void AddFish(ObjectKey fish, float onSawDistance) { rule().Enter(fish, onSawDistance); }
  static void UpdateFish(ObjectKey fish, float onSawDistance) { rule().Rescore(fish, onSawDistance); }
};

// Distinct objects.
using Achievement277 = SetHooks<277>;  // a goblin lands on the dummy on a rocket; reset when that explodes
using Achievement310 = SetHooks<310>;  // a bomb is teleported
using Achievement311 = SetHooks<311>;  // a piranha is teleported

// A spider gets on or off the dummy.
struct Achievement244 : AchievementHooks<244, SetRule> {
  static void Inc(ObjectKey spider) { rule().Add(spider); }
  static void Dec(ObjectKey spider) { rule().Remove(spider); }
};

// A bomb enters or leaves the water.
struct Achievement257 : AchievementHooks<257, TallyRule> {
  static void AddBomb() { rule().Add(1); }
  static void RemoveBomb() { rule().Add(-1); }
  static void Reset() { rule().Init(); }
};

// A creature enters or leaves the water.
struct Achievement258 : AchievementHooks<258, SetRule> {
  enum Creature { GOBLIN, FISH, MONSTER, KINDS };

  static void AddGoblins(ObjectKey goblin) { rule().Add(goblin, GOBLIN); }
  static void RemoveGoblins(ObjectKey goblin) { rule().Remove(goblin, GOBLIN); }
  static void AddFish(ObjectKey fish) { rule().Add(fish, FISH); }
  static void RemoveFish(ObjectKey fish) { rule().Remove(fish, FISH); }
  static void AddMonster(ObjectKey monster) { rule().Add(monster, MONSTER); }
  static void RemoveMonster(ObjectKey monster) { rule().Remove(monster, MONSTER); }
  static void Reset() { rule().Clear(); }
};

// A balloon has been teleported once more.
struct Achievement260 : AchievementHooks<260, ScoresRule> {
  static void AddBaloon(ObjectKey balloon, int teleportations) { rule().Enter(balloon, teleportations); }
};

// What balloons carry. A load is listed once for each of its balloons; `all` takes it off the list altogether.
struct Achievement264 : AchievementHooks<264, SetRule> {
  enum Load { PART, FISH, MONSTER, GOBLIN, BOMB, SPIDER, KINDS };

  static void AddPart(ObjectKey part) { rule().AddAgain(part, PART); }
  static void RemovePart(ObjectKey part) { rule().Remove(part, PART); }

  static void AddFish(ObjectKey fish) { rule().AddAgain(fish, FISH); }
  static void RemoveFish(ObjectKey fish, bool all) { rule().Remove(fish, FISH, all); }
  static bool HaveFish(ObjectKey fish) { return rule().Has(fish, FISH); }

  static void AddMonster(ObjectKey monster) { rule().AddAgain(monster, MONSTER); }
  static void RemoveMonster(ObjectKey monster, bool all) { rule().Remove(monster, MONSTER, all); }
  static bool HaveMonster(ObjectKey monster) { return rule().Has(monster, MONSTER); }

  static void AddGoblin(ObjectKey goblin) { rule().AddAgain(goblin, GOBLIN); }
  static void RemoveGoblin(ObjectKey goblin, bool all) { rule().Remove(goblin, GOBLIN, all); }
  static bool HaveGoblin(ObjectKey goblin) { return rule().Has(goblin, GOBLIN); }

  static void AddBomb(ObjectKey bomb) { rule().AddAgain(bomb, BOMB); }
  static void RemoveBomb(ObjectKey bomb, bool all) { rule().Remove(bomb, BOMB, all); }
  static bool HaveBomb(ObjectKey bomb) { return rule().Has(bomb, BOMB); }

  static void AddSpider(ObjectKey spider) { rule().AddAgain(spider, SPIDER); }
  static void RemoveSpider(ObjectKey spider, bool all) { rule().Remove(spider, SPIDER, all); }
  static bool HaveSpider(ObjectKey spider) { return rule().Has(spider, SPIDER); }
};

// Something that a balloon carries attacks the dummy.
struct Achievement265 : AchievementHooks<265> {
  static void Fish();
  static void Spider();
  static void Bomb();
  static void Monster();
  static void Goblin();
};

// A black hole catches a bomb or throws it out.
struct Achievement273 : AchievementHooks<273, SetRule> {
  static void AddBomb(ObjectKey bomb) { rule().Add(bomb); }
  static void RemoveBomb(ObjectKey bomb) { rule().Remove(bomb); }
};

// An explosive hits the dummy.
struct Achievement281 : AchievementHooks<281, SetRule> {
  enum Explosive { ROCKETS, BOMBS, BARRELS, KINDS };

  static void ProgressRockets(ObjectKey rocket) { rule().Add(rocket, ROCKETS); }
  static void ProgressBombs(ObjectKey bomb) { rule().Add(bomb, BOMBS); }
  static void ProgressBarrels(ObjectKey barrel) { rule().Add(barrel, BARRELS); }
};

// A balloon pops.
struct Achievement263 : AchievementHooks<263, BurstRule> {
  static void AddPop() { rule().AddNow(); }
};

// The patches of dragon fire and frost on the walls.
struct Achievement285 : AchievementHooks<285, TallyRule> {
  static void Update(int patches) { rule().Set(patches); }
};

// A creature is frozen for the first time. Any mix of them will do.
struct Achievement289 : AchievementHooks<289, TallyRule> {
  static void ProgressGoblins() { rule().Add(1); }
  static void ProgressFishes() { rule().Add(1); }
  static void ProgressMonsters() { rule().Add(1); }
};

// Lightning hits the dummy in mid-air. One hit counts for each attack delay of the coil.
struct Achievement292 : AchievementHooks<292> {
  static void SetDelay(float seconds);
  static void Progress();
};

struct Achievement306 : AchievementHooks<306, StopwatchRule> {
  static void SetZeroG(bool weightless) { weightless ? rule().Start() : rule().Stop(); }
};

using Achievement318 = StopwatchHooks<318>;  // a disco ball plays

// The dummy touches a wall.
struct Achievement320 : AchievementHooks<320> {
  static void Reset();
};

// Spare numbers: nothing reports to them, and no mode offers them.
using Achievement300 = BurstHooks<300>;
using Achievement313 = SumHooks<313>;
using Achievement317 = SumHooks<317>;
using Achievement237 = NoHooks<237>;
using Achievement247 = NoHooks<247>;
using Achievement249 = NoHooks<249>;
using Achievement251 = NoHooks<251>;
using Achievement255 = NoHooks<255>;
using Achievement259 = NoHooks<259>;
using Achievement267 = NoHooks<267>;
using Achievement269 = NoHooks<269>;
using Achievement278 = NoHooks<278>;
using Achievement282 = NoHooks<282>;
using Achievement286 = NoHooks<286>;
using Achievement287 = NoHooks<287>;
using Achievement294 = NoHooks<294>;
using Achievement295 = NoHooks<295>;
using Achievement298 = NoHooks<298>;

}  // namespace zorvath
