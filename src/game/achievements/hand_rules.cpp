// What it takes to earn the hand-mode achievements: first the rules of their own, then the table of all.

#include <algorithm>

#include "game/achievements/hand_hooks.h"
#include "game/achievements/rule_book.h"
#include "game/grid/weapon_type.h"

namespace zorvath {

// The flight of the dagger thrown last.
template <>
class OwnRule<231> : public TallyRule {
 public:
  using TallyRule::TallyRule;

  // A new throw starts from zero, so throws do not add up: 10 by one dagger and 8 by the next
  // leave 8, short of the 15 in the table.
  void Follow(ObjectKey dagger) {
    m_dagger = dagger;
    Set(0);
  }

  void Fly(ObjectKey dagger, float distance) {
    if (dagger == m_dagger) Add(distance);
  }

  // Drops the dagger along with the distance, so one that is still flying adds nothing until
  // SetDagger names a dagger again.
  void Init() override { Follow({}); }

 private:
  ObjectKey m_dagger;
};

void Achievement231::SetDagger(ObjectKey dagger) { rule().Follow(dagger); }
void Achievement231::Progress(ObjectKey dagger, float distance) { rule().Fly(dagger, distance); }

// An attack by each of five loads of balloons. A new attempt only begins on the second poll after Init, once the
// creatures of the last one are gone.
template <>
class OwnRule<265> : public ChannelsRule {
 public:
  using Load = Achievement264::Load;

  // The channels use the load numbers of Achievement264, as do the reports below. PART is left
  // out, since a body part does not attack.
  OwnRule() : ChannelsRule({Load::FISH, Load::SPIDER, Load::BOMB, Load::MONSTER, Load::GOBLIN}) {}

  // Clears at once and cancels a pending countdown, which would otherwise wipe the new attempt two
  // polls later.
  void Offer() override {
    m_pollsToReset = 0;
    ChannelsRule::Init();
  }

  // Only starts the countdown. The first poll brings it to 1, the second to 0, and there the
  // channels are cleared; attacks reported before that are cleared with them.
  void Init() override { m_pollsToReset = 2; }

  float Poll(Frame frame) override {
    // At 0 the first test fails, so the counter rests there and the channels are cleared once for
    // each Init.
    if (m_pollsToReset > 0 && --m_pollsToReset == 0) ChannelsRule::Init();
    return ChannelsRule::Poll(frame);
  }

 private:
  int m_pollsToReset = 0;
};

void Achievement265::Fish() { rule().Add(Achievement264::FISH); }
void Achievement265::Spider() { rule().Add(Achievement264::SPIDER); }
void Achievement265::Bomb() { rule().Add(Achievement264::BOMB); }
void Achievement265::Monster() { rule().Add(Achievement264::MONSTER); }
void Achievement265::Goblin() { rule().Add(Achievement264::GOBLIN); }

// Hits with a cooldown, since one bolt of lightning hits many parts.
template <>
class OwnRule<292> : public TallyRule {
 public:
  using TallyRule::TallyRule;

  // Takes effect with the next hit that counts; a cooldown already running keeps its length.
  void SetDelay(float seconds) { m_delay = seconds; }

  void Hit() {
    // A hit during the cooldown is dropped and does not prolong it. With a delay of 0.5, hits at
    // 0, 0.2 and 0.6 seconds count as two, if the cooldown was over at the start.
    if (m_cooldown > 0) return;
    m_cooldown = m_delay;
    Add(1);
  }

  float Poll(Frame frame) override {
    // The cooldown only runs down while the rule is polled, and it stops at 0, which lets the next
    // hit through.
    m_cooldown = std::max(0.f, m_cooldown - frame.seconds);
    return TallyRule::Poll(frame);
  }

 private:
  float m_delay = 0.5f;
  // Must stay below m_delay, because members are initialized in the order of declaration and this
  // one reads it. Starting full, it also ignores hits until the first delay has been polled away.
  float m_cooldown = m_delay;
};

void Achievement292::SetDelay(float seconds) { rule().SetDelay(seconds); }
void Achievement292::Progress() { rule().Hit(); }

// The length of a flight that starts on a hook; it pays once a hook has caught the dummy in such a flight.
template <>
class OwnRule<305> : public TallyRule {
 public:
  using TallyRule::TallyRule;

  void SetInFlight(bool inFlight) { m_inFlight = inFlight; }
  void Catch() { m_caught = true; }

  void Init() override {
    m_inFlight = m_caught = false;
    TallyRule::Init();
  }

  // Out of flight the progress reads 0, but the tally itself is kept and shows again when the
  // flight flag returns.
  float Poll(Frame frame) override { return m_inFlight ? TallyRule::Poll(frame) : 0; }
  // Distance alone is not enough, nor is a catch: a flight of 12 meets the 10 in the table only
  // once Catch has been called.
  bool IsMet(float progress) const override { return m_caught && TallyRule::IsMet(progress); }

 private:
  bool m_inFlight = false;
  bool m_caught = false;
};

void Achievement305::Reset() { rule().Set(0); }
void Achievement305::UpdateFlight(bool inFlight) { rule().SetInFlight(inFlight); }
void Achievement305::Progress(float distance) { rule().Add(distance); }
void Achievement305::Complete() { rule().Catch(); }

// Three kinds of damage in one stay on a wheel. The shotgun's is reported, but is not one of them.
template <>
class OwnRule<316> : public ChannelsRule {
 public:
  enum Damage { EXPLOSION, ELEMENT, BLADE, PELLETS };

  // The table gives a single number, 500, which serves all three channels.
  explicit OwnRule(float damageOfEach) : ChannelsRule({EXPLOSION, ELEMENT, BLADE}, damageOfEach) {}

  void SetOnWheel(bool onWheel) { m_onWheel = onWheel; }

  float Poll(Frame frame) override {
    // Clearing on every poll off the wheel keeps stays apart: 300 of explosion damage in one stay
    // and 300 in the next do not make 600. Damage reported before the dummy gets on is lost the
    // same way.
    if (!m_onWheel) Init();
    return ChannelsRule::Poll(frame);
  }

 private:
  bool m_onWheel = false;
};

void Achievement316::SetOn(bool onWheel) { rule().SetOnWheel(onWheel); }
void Achievement316::ProgressExp(float damage) { rule().Add(Rule::EXPLOSION, damage); }
void Achievement316::ProgressElem(float damage) { rule().Add(Rule::ELEMENT, damage); }
void Achievement316::ProgressAxe(float damage) { rule().Add(Rule::BLADE, damage); }
void Achievement316::ProgressShotgun(float damage) { rule().Add(Rule::PELLETS, damage); }

// From stake to stake, with another weapon's hit between each two. For a while after a stake, nothing else counts.
template <>
class OwnRule<320> : public TallyRule {
 public:
  using TallyRule::TallyRule;

  void TouchWall() {
    // The delay is 0 until the first stake and positive for a while after each one, so a touch in
    // either state changes nothing. Below zero the delay is over, and a touch breaks the chain.
    if (m_delay < 0) Init();
  }

  void Offer() override {
    // Init leaves this flag alone, so it is set here: a newly offered achievement can begin with a
    // stake. After a broken chain, another weapon must have hit since the last stake.
    m_canAdd = true;
    Init();
  }

  void Init() override {
    // With the last stake forgotten, the same one may open the next chain.
    m_lastStake = {};
    TallyRule::Init();
  }

  void OnWeaponAttack(int type, Object* weapon) override {
    // A stake must differ from the last one and follow another weapon's hit. Stake A, the delay,
    // the axe, then stake B gives 2; going back to A after one more hit gives 3, since only the
    // last stake is remembered.
    if (type == STAKE && m_lastStake != weapon && m_canAdd) {
      m_lastStake = weapon;
      m_delay = STAKE_DELAY;
      m_canAdd = false;
      Add(1);
    } else if (m_delay < 0) {
      // A spring breaks the chain, but as a weapon other than a stake it also lets the next stake
      // count, by the line below.
      if (type == SPRING) Init();
      if (type != STAKE) m_canAdd = true;
    }
  }

  float Poll(Frame frame) override {
    // The last step goes past zero, say from 0.01 by 0.016 to -0.006, and that negative value is
    // what the checks above take for the end of the delay.
    if (m_delay > 0) m_delay -= frame.seconds;
    return TallyRule::Poll(frame);
  }

 private:
  static constexpr float STAKE_DELAY = 1.75f;

  ObjectKey m_lastStake;
  float m_delay = 0;
  bool m_canAdd = true;
};

void Achievement320::Reset() { rule().TouchWall(); }

void RuleBook::DefineHand() {
  using Sets = SetRule::Options;
  using Stopwatch = StopwatchRule::Options;

  DefineFlags<Achievement232, Achievement236, Achievement239, Achievement240, Achievement241, Achievement245,
              Achievement246, Achievement261, Achievement272, Achievement304, Achievement307, Achievement309,
              Achievement315, Achievement321, Achievement322, Achievement323>({.emptyBar = true});

  // Counts.
  Define<Achievement230>(5);
  Define<Achievement233>(20);
  Define<Achievement234>(3);
  Define<Achievement242>(4);
  Define<Achievement250>(3);
  Define<Achievement253>(2);
  // Bombs in the water at one time, as each that leaves is taken off: 45 in and 6 out stand at 39.
  Define<Achievement257>(40);
  Define<Achievement270>(5);
  Define<Achievement275>(5);
  Define<Achievement279>(5);
  Define<Achievement283>(3);
  // Patches present at one time, since each report replaces the count instead of adding to it.
  Define<Achievement285>(40);
  Define<Achievement288>(3);
  Define<Achievement289>(12);
  Define<Achievement291>(50);
  Define<Achievement292>(5);
  Define<Achievement296>(3);
  Define<Achievement297>(30);
  Define<Achievement301>(4);
  Define<Achievement302>(2);
  Define<Achievement303>(4);
  Define<Achievement308>(1);
  Define<Achievement312>(2);
  Define<Achievement320>(4);

  // Damage.
  Define<Achievement235>(320);
  Define<Achievement238>(750);
  Define<Achievement248>(1000);
  Define<Achievement252>(1000);
  Define<Achievement256>(2000);
  Define<Achievement266>(1500);
  Define<Achievement268>(500);
  Define<Achievement274>(4000);
  Define<Achievement276>(2000);
  Define<Achievement284>(4000);
  Define<Achievement299>(1100);
  Define<Achievement319>(1500);
  // The channels listed here must be those that the hooks of Achievement293 report to.
  Define<Achievement293>(std::vector<int>{Achievement293::FIRE, Achievement293::ICE, Achievement293::SHOCK}, 1000);
  Define<Achievement316>(500);

  // Distances.
  Define<Achievement231>(15);
  Define<Achievement254>(50);
  Define<Achievement262>(30);
  Define<Achievement280>(50);
  Define<Achievement290>(100);
  Define<Achievement305>(10);

  // Seconds and windows of time.
  Define<Achievement243>(2000, RateRule::Options{.wholeSeconds = 3, .showsBeforeClosing = true});
  Define<Achievement263>(7, BurstRule::Options{.seconds = 0.5f});
  Define<Achievement271>(1000, RateRule::Options{.wholeSeconds = 3, .offered = RateRule::Offered::closesASecond});
  Define<Achievement306>(20, Stopwatch{.unbroken = true});
  Define<Achievement318>(30, Stopwatch{.unbroken = true, .followsDevice = true});

  // Distinct objects.
  Define<Achievement244>(6);
  // KINDS stands last in its enum and so equals the number of kinds, 3 here. A new kind must go
  // before it.
  Define<Achievement258>(6, Sets{.kinds = Achievement258::KINDS});
  Define<Achievement260>(80, ScoresRule::Options{.cap = 10});
  Define<Achievement264>(6, Sets{.kinds = Achievement264::KINDS});
  // Takes no number, because its rule's constructor names the five channels itself.
  Define<Achievement265>();
  // Bombs held at one time, since one that is thrown out is removed.
  Define<Achievement273>(40);
  Define<Achievement277>(5);
  Define<Achievement281>(9, Sets{.kinds = Achievement281::KINDS});
  Define<Achievement310>(10);
  Define<Achievement311>(10);
  // The target is the product of the two options, 7 times 20, so a change to one number affects
  // what the others mean.
  Define<Achievement314>(140, ScoresRule::Options{.cap = 7, .best = 20});

  // Spare numbers.
  Define<Achievement300>(11, BurstRule::Options{.seconds = 3, .goneAtTheLimit = true});
  Define<Achievement313>(1100);
  Define<Achievement317>(1100);
  DefineFlags<Achievement237, Achievement247, Achievement249, Achievement251, Achievement255, Achievement259,
              Achievement267, Achievement269, Achievement278, Achievement282, Achievement286, Achievement287,
              Achievement294, Achievement295, Achievement298>();
}

}  // namespace zorvath
