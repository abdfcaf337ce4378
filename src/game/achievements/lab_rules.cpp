// What it takes to earn the lab achievements: first the rules of their own, then the table of all.

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "game/achievements/dummy_status.h"
#include "game/achievements/lab_hooks.h"
#include "game/achievements/rule_book.h"
#include "game/core/save/save_constants.h"
#include "game/grid/weapon_type.h"

namespace zorvath {
namespace {

// How long one report of a flame, a laser or a ray stands for that weapon being at work.
constexpr float BEAM_AFTERGLOW = 0.2f;
// The longest pause between two hits of a saw or a laser that still counts as one attack.
constexpr float CUTTING_GRACE = 0.6f;

// Left and right walls count alike here, so a rule that needs both of them has to compare the
// placements as well.
constexpr bool IsSideWall(int placement) { return placement == PLACEMENT_L_WALL || placement == PLACEMENT_R_WALL; }

}  // namespace

// Mine blasts in a row.
template <>
class OwnRule<3> : public TallyRule {
 public:
  using TallyRule::TallyRule;

  // Only ends a row: the blasts themselves are counted through Achievement3::Progress. Hits by the
  // walls are let through, so a dummy that is thrown against a wall between two blasts keeps its
  // count.
  void OnWeaponAttack(int type, Object*) override {
    if (type != MINE && type != M_MINE && type != WALLS_WEAPONS) Init();
  }
};

// Hooks that call into an OwnRule are defined here because the header only declares that template.
// The specialization has to be complete before its members can be called.
void Achievement3::Progress() { rule().Add(1); }

// Hides the function of the same name in FlagHooks. The struct declares its own Progress too,
// since the inherited one would call the base version and skip the log line.
void Achievement72::Complete() {
  FlagHooks<72>::Complete();
  Log::Info("GameSave.A_Piranhality!!!");
}

// From a spring into spikes, several times, with nothing but walls between. A launch outlasts Init.
template <>
class OwnRule<6> : public TallyRule {
 public:
  using TallyRule::TallyRule;

  void OnWeaponAttack(int type, Object*) override {
    if (type == SPRING || type == SPRING_L || type == SPRING_R) {
      m_launched = true;
    } else if (type == SPICKE) {
      // The exchange uses up the launch, so one launch gives at most one point: spring, spikes,
      // spikes counts 1, and the next point needs another spring.
      if (std::exchange(m_launched, false)) Add(1);
    } else if (type != WALLS_WEAPONS) {
      Set(0);
    }
  }

 private:
  bool m_launched = false;
};

// Gun hits from both side walls. A pair that one play began can be finished in the next.
template <>
class OwnRule<17> : public TallyRule {
 public:
  // The target is two because each of the two walls gives one point; the row in the table
  // therefore passes no target.
  OwnRule() : TallyRule(2) {}

  // The first hit only stores its side. With hits from left, left, right the value goes 1, 1, 2:
  // the second one from the left changes nothing, and the right wall completes the pair.
  void Hit(int placement) {
    if (m_firstSide == PLACEMENT_NONE) {
      m_firstSide = placement;
      Set(1);
    } else if (placement != m_firstSide && IsSideWall(placement) && IsSideWall(m_firstSide)) {
      Add(1);
    }
  }

  // Side and count are cleared together. If the side stayed, the next hit would skip the first
  // branch and the pair would be counted wrongly.
  void Break() {
    m_firstSide = PLACEMENT_NONE;
    Set(0);
  }

  // Deliberately empty, so that the inherited reset does not run. Only Break clears a pair.
  void Init() override {}

  // Hits by the walls break the pair too, unlike in the rules that let WALLS_WEAPONS pass.
  void OnWeaponAttack(int type, Object*) override {
    if (type != GUN) Break();
  }

 private:
  int m_firstSide = PLACEMENT_NONE;
};

void Achievement17::Progress(int placement) { rule().Hit(placement); }
void Achievement17::Reset() { rule().Break(); }

// The time spent being sawn; any other hit pauses it.
template <>
class OwnRule<25> : public StopwatchRule {
 public:
  explicit OwnRule(Target seconds) : StopwatchRule(seconds, {.grace = CUTTING_GRACE}) {}

  void OnWeaponAttack(int type, Object*) override {
    if (type != SAW) Stop();
  }
};

void Achievement25::Start() { rule().Start(); }
void Achievement25::Stop() { rule().Stop(); }

// The distance travelled while being sawn.
template <>
class OwnRule<26> : public TallyRule {
 public:
  using TallyRule::TallyRule;

  // Takes the present position as the new point to measure from, so the way covered while no saw
  // was at work is not added. Each call also renews the full grace time.
  void Start() {
    if (const auto dummy = DummyStatus::Current()) m_prevPos = dummy->position;
    m_graceLeft = CUTTING_GRACE;
  }

  void Stop() { m_graceLeft = 0; }

  void Init() override {
    Stop();
    TallyRule::Init();
  }

  // The grace is reduced before the distance is added, so the frame in which it runs out still
  // counts in full.
  float Poll(Frame frame) override {
    if (m_graceLeft > 0) {
      m_graceLeft -= frame.seconds;
      // Adds the length of the path and not the distance from the start: 3 units to the right and
      // 3 back give 6. The exchange hands over the old position and stores the new one for the
      // next frame.
      if (const auto dummy = DummyStatus::Current())
        Add(Distance(std::exchange(m_prevPos, dummy->position), dummy->position));
    }
    return TallyRule::Poll(frame);
  }

 private:
  Vec2 m_prevPos{};
  float m_graceLeft = 0;
};

void Achievement26::Start() { rule().Start(); }
void Achievement26::Stop() { rule().Stop(); }
void Achievement26::Reset() { rule().Init(); }

// The cue needs a dummy that is off the hook at the moment of the explosion, so that a catch by a
// hook can follow as the next step.
void Achievement42::Progress(int weaponType) {
  const auto dummy = DummyStatus::Current();
  if (weaponType == ROCKET && dummy && !dummy->onHook) rule().Cue();
}

// The state is read when the damage is reported; damage that arrives with no dummy, or outside a
// black hole, is dropped.
void Achievement45::Progress(float damage) {
  if (const auto dummy = DummyStatus::Current(); dummy && dummy->inBlackhole) rule().Add(damage);
}

// On a stake, in a black hole and under the firegun, all at once.
template <>
class OwnRule<46> : public AchievementRule {
 public:
  OwnRule() : AchievementRule(3) {}

  // Only the fire is remembered between frames. The stake and the black hole are read afresh from
  // the dummy in Poll.
  void Init() override { m_onFire = 0; }

  void OnWeaponAttack(int type, Object*) override {
    // A hit is a single moment while the other two conditions are lasting states, so it is
    // stretched to 0.2 seconds to let them overlap.
    if (type == FIREGUN) m_onFire = BEAM_AFTERGLOW;
  }

  float Poll(Frame frame) override {
    const auto dummy = DummyStatus::Current();
    // One point for each condition that holds now. Nothing is accumulated: a dummy on a stake in a
    // black hole gives 2, and falls back to 1 when it leaves the hole.
    const int held = dummy ? dummy->onStake + dummy->inBlackhole + (m_onFire > 0) : 0;
    // Reduced after the count, so a hit is seen by at least one Poll even if the frame is longer
    // than the afterglow.
    m_onFire = std::max(0.f, m_onFire - frame.seconds);
    return static_cast<float>(held);
  }

 private:
  float m_onFire = 0;
};

// Four elements while riding a barrel rocket.
template <>
class OwnRule<51> : public ChannelsRule {
 public:
  OwnRule() : ChannelsRule({LIGHTNING, FIREGUN, WATER_POOL, ACID}) {}

  void OnWeaponAttack(int type, Object*) override {
    // This only checks the ride. The type is handed on whatever it is, and the list given to
    // ChannelsRule names the four that matter.
    if (const auto dummy = DummyStatus::Current(); dummy && dummy->onRocket) Add(type);
  }
};

// One pool bites the dummy burning and another bites it frozen.
template <>
class OwnRule<70> : public AchievementRule {
 public:
  OwnRule() : AchievementRule(2) {}

  // One pool can never fill both places. If pool A bites the burning dummy, its bite of the frozen
  // one is ignored, and pool B is needed for the second point. An empty place differs from every
  // pool, so the first bite is always accepted.
  void BiteBurning(ObjectKey pool) {
    if (pool != m_icePool) m_firePool = pool;
  }

  void BiteFrozen(ObjectKey pool) {
    if (pool != m_firePool) m_icePool = pool;
  }

  void Init() override { m_firePool = m_icePool = std::nullopt; }
  // Each filled place is worth one point, and the order of the two bites does not matter.
  float Poll(Frame) override { return static_cast<float>(m_firePool.has_value() + m_icePool.has_value()); }

 private:
  std::optional<ObjectKey> m_firePool;
  std::optional<ObjectKey> m_icePool;
};

void Achievement70::TrigerFire(ObjectKey pool) { rule().BiteBurning(pool); }
void Achievement70::TrigerCold(ObjectKey pool) { rule().BiteFrozen(pool); }

// A tour of three devices, to disco music. Nothing breaks it.
template <>
class OwnRule<78> : public AchievementRule {
 public:
  // One point for each stop of the tour and one for the music, four in all. A longer TOUR raises
  // the target by itself.
  OwnRule() : AchievementRule(TOUR.size() + 1) {}

  void Visit(int weaponType) {
    // The bound has to be tested first, because after the last stop m_visited equals the size of
    // TOUR. Visits out of turn are ignored: teleport, black hole, zero gravity, black hole gives
    // 1, 1, 2, 3.
    if (m_visited < TOUR.size() && weaponType == TOUR[m_visited]) ++m_visited;
  }

  // The music may start before, during or after the tour; the flag holds until Init.
  void PlayDisco() { m_disco = true; }

  void Init() override {
    m_visited = 0;
    m_disco = false;
  }

  float Poll(Frame) override { return static_cast<float>(m_visited + m_disco); }

 private:
  static constexpr std::array TOUR{TELEPORT, ZERO_GRAVITY, BLACKHOLE};

  unsigned m_visited = 0;
  bool m_disco = false;
};

void Achievement78::Progress(int weaponType) { rule().Visit(weaponType); }
void Achievement78::TrigerDisco() { rule().PlayDisco(); }

// The time in which lasers fire from a side wall, the floor and the ceiling together.
// The counts follow the lasers, so Init leaves them alone.
template <>
class OwnRule<82> : public TallyRule {
 public:
  using TallyRule::TallyRule;

  // Every added laser must be removed again with the same placement, or a count stays above zero
  // and time runs on without lasers. Both side walls share one count, so either of them will do.
  void CountLaser(int placement, int change) {
    if (IsSideWall(placement)) m_wall += change;
    if (placement == PLACEMENT_FLOOR) m_floor += change;
    if (placement == PLACEMENT_CEILING) m_roof += change;
  }

  float Poll(Frame frame) override {
    // Adds the whole frame while all three are occupied. A gap only pauses the sum, so the time
    // may be collected in pieces.
    if (m_wall > 0 && m_floor > 0 && m_roof > 0) Add(frame.seconds);
    return TallyRule::Poll(frame);
  }

 private:
  int m_wall = 0;
  int m_floor = 0;
  int m_roof = 0;
};

void Achievement82::AddLaser(int placement) { rule().CountLaser(placement, 1); }
void Achievement82::RemoveLaser(int placement) { rule().CountLaser(placement, -1); }

// The time in which a firegun, a laser and a death ray work together.
template <>
class OwnRule<87> : public TallyRule {
 public:
  // BEAMS is no beam but their number, and gives the array below its size; new beams go before it.
  enum Beam { FLAME, LASER_BEAM, RAY, BEAMS };

  using TallyRule::TallyRule;

  // Sets the time and does not add to it, so frequent reports cannot build up more than 0.2
  // seconds.
  void Report(Beam beam) { m_afterglow[beam] = BEAM_AFTERGLOW; }

  void Init() override {
    m_afterglow = {};
    TallyRule::Init();
  }

  float Poll(Frame frame) override {
    // Reduced before the test, unlike in the rule of number 46: a report followed by a frame of
    // 0.05 seconds has 0.15 left and counts, while a frame of 0.2 seconds or more adds nothing.
    for (float& left : m_afterglow) left = std::max(0.f, left - frame.seconds);
    // The smallest remainder is above zero only if all three beams are still at work.
    if (std::ranges::min(m_afterglow) > 0) Add(frame.seconds);
    return TallyRule::Poll(frame);
  }

 private:
  std::array<float, BEAMS> m_afterglow{};
};

void Achievement87::FireOn() { rule().Report(Rule::FLAME); }
void Achievement87::LaserOn() { rule().Report(Rule::LASER_BEAM); }
void Achievement87::DeathrayOn() { rule().Report(Rule::RAY); }

// The same stake several times in a row.
template <>
class OwnRule<90> : public TallyRule {
 public:
  using TallyRule::TallyRule;

  void Pierce(ObjectKey stake) {
    // Another stake clears the count before its own hit is added, so it starts at 1. Stakes A, A,
    // B, B, B give 1, 2, 1, 2, 3.
    if (std::exchange(m_stake, stake) != stake) Set(0);
    Add(1);
  }

  void OnWeaponAttack(int type, Object*) override {
    if (type != STAKE && type != WALLS_WEAPONS) Init();
  }

 private:
  ObjectKey m_stake;
};

void Achievement90::Progress(ObjectKey stake) { rule().Pierce(stake); }

// How far stakes lift the dummy above the lowest point at which one ever hit it.
template <>
class OwnRule<91> : public AchievementRule {
 public:
  using AchievementRule::AchievementRule;

  // m_lowest is kept on purpose, as the lowest point is meant to last beyond a reset.
  void Init() override { m_started = false; }

  void OnWeaponAttack(int type, Object*) override {
    if (type == WALLS_WEAPONS) return;
    // The lift counts only while the latest hit, walls aside, came from a stake. Any other weapon
    // turns the result to 0 until a stake hits again.
    m_started = type == STAKE;
    if (!m_started) return;
    // The mark can only sink. After hits at heights -2 and 1 it stays at -2, and a dummy at height
    // 5 then gives a lift of 7.
    if (const auto dummy = DummyStatus::Current()) m_lowest = std::min(m_lowest, dummy->position.y);
  }

  float Poll(Frame) override {
    const auto dummy = DummyStatus::Current();
    return m_started && dummy ? std::max(0.f, dummy->position.y - m_lowest) : 0;
  }

 private:
  bool m_started = false;
  float m_lowest = 0;
};

// Mini-laser hits, each by another ray than the one before.
template <>
class OwnRule<101> : public TallyRule {
 public:
  using TallyRule::TallyRule;

  void Hit(ObjectKey ray) {
    // Only the ray just before is remembered, so two rays that take turns are enough: A, B, A, A
    // gives 1, 2, 3, 3.
    if (std::exchange(m_lastRay, ray) != ray) Add(1);
  }

  void Init() override {
    // Forgets the last ray as well, so that the same ray can open the next series.
    m_lastRay = {};
    TallyRule::Init();
  }

 private:
  ObjectKey m_lastRay;
};

void Achievement101::Progress(ObjectKey ray) { rule().Hit(ray); }

// The whole dummy destroyed against the clock.
template <>
class OwnRule<102> : public TallyRule {
 public:
  // The value is a share of the dummy, so 1 means all of it.
  OwnRule() : TallyRule(1) {}

  void Init() override {
    m_time = 0;
    TallyRule::Init();
  }

  // Restarts the clock alone and leaves the stored share as it is.
  void GameStart() override { m_time = 0; }

  float Poll(Frame frame) override {
    m_time += frame.seconds;
    // Past the limit the share is hidden, not erased: 0.8 is reported as 0.8 at 29 seconds and as
    // 0 at 31. Exactly 30 seconds is still in time.
    return m_time > MAX_TIME ? 0 : TallyRule::Poll(frame);
  }

 private:
  static constexpr float MAX_TIME = 30;

  float m_time = 0;
};

void Achievement102::Progress(float destroyedShare) { rule().Set(destroyedShare); }

// Sides of the block passed clockwise, while exactly four mini-lasers stand on it.
template <>
class OwnRule<103> : public TallyRule {
 public:
  using TallyRule::TallyRule;

  // Counts upwards only; Init is what brings the number back to zero.
  void AddMinilaser() { ++m_minilasers; }

  void Pass(int side) {
    if (m_minilasers != SIDES) return;
    // The sides are numbered 1 to 4 clockwise from the left, and the remainder leads from 4 back
    // to 1. The first pass may be at any side. A wrong side is ignored without loss: top, right,
    // left, bottom counts 3.
    if (m_side != Achievement103::NONE_TRIGER && side != m_side % SIDES + 1) return;
    m_side = side;
    Add(1);
  }

  // Drops the mini-lasers too, so they have to be reported again after each reset before a pass
  // can count.
  void Init() override {
    m_side = Achievement103::NONE_TRIGER;
    m_minilasers = 0;
    TallyRule::Init();
  }

 private:
  static constexpr int SIDES = 4;

  int m_side = Achievement103::NONE_TRIGER;
  int m_minilasers = 0;
};

void Achievement103::IncMinilasersCount() { rule().AddMinilaser(); }
void Achievement103::Progress(int side) { rule().Pass(side); }

// Unbroken zero gravity with a crowd of Monstros in the room.
template <>
class OwnRule<111> : public StopwatchRule {
 public:
  explicit OwnRule(Target seconds) : StopwatchRule(seconds, {.unbroken = true}) {}

  void AddMonster() { ++m_monsters; }

  void Init() override {
    m_monsters = 0;
    StopwatchRule::Init();
  }

  // With fewer than ten Monstros the stopwatch is not polled at all, so those frames never reach
  // it and the result is 0.
  float Poll(Frame frame) override { return m_monsters >= CROWD ? StopwatchRule::Poll(frame) : 0; }

 private:
  static constexpr int CROWD = 10;

  int m_monsters = 0;
};

void Achievement111::AddMonster() { rule().AddMonster(); }
void Achievement111::Start() { rule().Start(); }
void Achievement111::Stop() { rule().Stop(); }

// A row gives what the rule of its number needs, mostly the target. Rows with empty brackets
// belong to rules that set their own target in the constructor. The hooks look a rule up by number
// and cast it unchecked, so the rule stored for a number must be of the type its hooks name.
void RuleBook::DefineLab() {
  using Flag = FlagRule::Options;
  using Stopwatch = StopwatchRule::Options;
  using Steps = StepsRule::Options;
  constexpr int CUE = StepsRule::CUE;

  // Finishing scenes.
  Define<Achievement4>(Flag{.platformId = A_Minality});
  Define<Achievement8>(Flag{.platformId = A_Springality});
  Define<Achievement12>(Flag{.platformId = A_Crossbowality});
  Define<Achievement16>(Flag{.platformId = A_BULETALITY});
  Define<Achievement20>(Flag{.platformId = A_Plasmality});
  Define<Achievement24>(Flag{.platformId = A_Bladeality});
  Define<Achievement40>(Flag{.platformId = A_Fireality});
  Define<Achievement44>(Flag{.platformId = A_Rocketality});
  Define<Achievement48>(Flag{.platformId = A_Blackholeality});
  Define<Achievement52>(Flag{.platformId = A_Bombality});
  Define<Achievement56>(Flag{.platformId = A_Lightningality});
  Define<Achievement60>(Flag{.platformId = A_Gravitality});
  Define<Achievement64>(Flag{.platformId = A_Maceality});
  Define<Achievement68>(Flag{.platformId = A_Shurikenality});
  Define<Achievement72>(Flag{.platformId = A_Piranhality});
  Define<Achievement76>(Flag{.platformId = A_Shotgunality});
  Define<Achievement80>(Flag{.platformId = A_Discality});
  Define<Achievement84>(Flag{.platformId = A_Laserality});
  Define<Achievement88>(Flag{.platformId = A_Fatality});
  Define<Achievement92>(Flag{.platformId = A_Stakeality});
  Define<Achievement96>(Flag{.platformId = A_Poisonality});
  Define<Achievement100>(Flag{.platformId = A_Spikeality});
  Define<Achievement108>(Flag{.platformId = A_Monstrality});
  Define<Achievement116>(Flag{.platformId = A_Frozenality});
  Define<Achievement120>(Flag{.platformId = A_Grenadality});
  Define<Achievement130>(Flag{.platformId = A_Wallality});
  Define<Achievement28>(Flag{.platformId = A_Sawality, .keptAcrossPlays = true});

  // Other flags.
  DefineFlags<Achievement1, Achievement2, Achievement33, Achievement35, Achievement36, Achievement47, Achievement49,
              Achievement50, Achievement55, Achievement59, Achievement63, Achievement65, Achievement74, Achievement75,
              Achievement83, Achievement95, Achievement97, Achievement115, Achievement128, Achievement129,
              Achievement131>();
  Define<Achievement19>(Flag{.keptAcrossPlays = true});
  Define<Achievement22>(Flag{.keptAcrossPlays = true});
  Define<Achievement27>(Flag{.keptAcrossPlays = true});
  Define<Achievement32>(Flag{.keptAcrossPlays = true});

  // Counts.
  Define<Achievement3>(3);
  Define<Achievement5>(5);
  Define<Achievement9>(5);
  Define<Achievement10>(2);
  Define<Achievement15>(100);
  Define<Achievement29>(10);
  Define<Achievement31>(2);
  Define<Achievement39>(2);
  Define<Achievement43>(10);
  Define<Achievement61>(5);
  Define<Achievement62>(3);
  Define<Achievement66>(10);
  Define<Achievement67>(12);
  Define<Achievement71>(8);
  Define<Achievement73>(7);
  Define<Achievement85>(10);
  Define<Achievement86>(3);
  Define<Achievement89>(1);
  Define<Achievement94>(20);
  Define<Achievement98>(2);
  Define<Achievement105>(10);
  Define<Achievement106>(20);
  Define<Achievement109>(4);
  Define<Achievement110>(10);
  Define<Achievement117>(200);
  Define<Achievement118>(5);
  Define<Achievement119>(3);

  // Sums.
  Define<Achievement13>(1000);
  Define<Achievement21>(1500);
  Define<Achievement37>(500);
  Define<Achievement45>(4000);
  Define<Achievement53>(750);
  Define<Achievement54>(2000);
  Define<Achievement79>(500);
  Define<Achievement114>(8000);
  Define<Achievement121>(500);
  Define<Achievement122>(1000);
  Define<Achievement123>(2000);
  Define<Achievement124>(4000);
  Define<Achievement125>(8000);
  Define<Achievement126>(12000);
  Define<Achievement127>(16000);
  Define<Achievement41>(Target::Above(200));

  // Values and sets.
  Define<Achievement11>(15);
  // This value and the next are shares, so 1 stands for the whole.
  Define<Achievement69>(1);
  Define<Achievement93>(1);
  Define<Achievement101>(12);
  Define<Achievement102>();
  Define<Achievement107>(7);

  // Seconds.
  Define<Achievement14>(Target::Above(15), Stopwatch{.grace = 1.5f, .unbroken = true});
  // The grace time is missing here because the rule sets it itself.
  Define<Achievement25>(Target::Above(15));
  Define<Achievement57>(Target::Above(7));
  Define<Achievement58>(Target::Above(15));
  Define<Achievement77>(Target::Above(30), Stopwatch{.unbroken = true, .followsDevice = true});
  Define<Achievement81>(Target::Above(10), Stopwatch{.grace = CUTTING_GRACE});
  // Seconds, although the rule is a tally: it adds up the length of the frames. The same holds for
  // the next row.
  Define<Achievement82>(3);
  Define<Achievement87>(2);
  Define<Achievement104>(60, Stopwatch{.unbroken = true, .followsDevice = true});
  Define<Achievement111>(Target::Above(30));
  Define<Achievement112>(Target::Above(10));
  Define<Achievement113>(Target::Above(10));

  // Windows of time.
  Define<Achievement30>(8, BurstRule::Options{.seconds = 3, .goneAtTheLimit = true});
  Define<Achievement38>(2000, RateRule::Options{.wholeSeconds = 2, .offered = RateRule::Offered::startsASecond});
  Define<Achievement99>(11, BurstRule::Options{.seconds = 3, .goneAtTheLimit = true});

  // Sequences and combinations.
  Define<Achievement6>(3);
  // One channel for each placement, so springs have to attack from all four.
  Define<Achievement7>(std::vector<int>{PLACEMENT_FLOOR, PLACEMENT_L_WALL, PLACEMENT_R_WALL, PLACEMENT_CEILING});
  Define<Achievement17>();
  // CUE stands for the call from Achievement18::Progress: a gun hit comes first, then the teleport
  // on the ceiling.
  Define<Achievement18>(Steps{.order = {GUN, CUE}, .harmless = {BLOCK, WALLS_WEAPONS}});
  Define<Achievement23>(Steps{.order = {AXE, SPICKE, SAW}});
  Define<Achievement26>(Target::Above(20));
  Define<Achievement34>(std::vector<int>{MINIGUN, FIREGUN, GUN, LASER});
  // Here the cue comes first, from a rocket that finds the dummy off the hook; the hit by a hook
  // follows.
  Define<Achievement42>(Steps{.order = {CUE, HOOK}, .harmless = {ROCKET}});
  Define<Achievement46>();
  Define<Achievement51>();
  Define<Achievement70>();
  Define<Achievement78>();
  Define<Achievement90>(3);
  Define<Achievement91>(7);
  // Three full rounds of the four sides.
  Define<Achievement103>(12);
}

}  // namespace zorvath
