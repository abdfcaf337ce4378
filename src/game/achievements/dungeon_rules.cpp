// What it takes to earn the dungeon achievements: first the rules of their own, then the table of all.

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/scene/component.h"
#include "game/achievements/dummy_status.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/achievements/rule_book.h"
#include "game/achievements/turbo_weapon.h"
#include "game/core/save/save_constants.h"
#include "game/grid/weapon_type.h"

namespace zorvath {

// Gravity turned all four ways without touching a wall.
template <>
class OwnRule<133> : public ChannelsRule {
 public:
  enum Direction { UP, RIGHT, DOWN, LEFT };

  OwnRule() : ChannelsRule({UP, RIGHT, DOWN, LEFT}) {}

  void GameStart() override { Init(); }
};

void Achievement133::Up() { rule().Add(Rule::UP); }
void Achievement133::Right() { rule().Add(Rule::RIGHT); }
void Achievement133::Down() { rule().Add(Rule::DOWN); }
void Achievement133::Left() { rule().Add(Rule::LEFT); }
void Achievement133::Reset() { rule().Init(); }

// A ride on fish that ends under the guillotine. The guillotine stands on a wall, so a bump just before is forgiven.
template <>
class OwnRule<141> : public TallyRule {
 public:
  using TallyRule::TallyRule;

  void Offer() override {
    m_wallDelay.reset();
    Init();
  }

  void Init() override {
    m_guillotined = false;
    if (m_wallDelay) m_wallDelay = MAX_WALL_DELAY;
    TallyRule::Init();
  }

  void OnWeaponAttack(int type, Object*) override {
    if (type == WALLS_WEAPONS)
      m_wallDelay = m_wallDelay.value_or(MAX_WALL_DELAY);
    else if (type == GUILLOTINE)
      m_guillotined = true;
    else if (type != M_FISH)
      EndRide();
  }

  // The frame in which the bump is found too long ago still shows the ride.
  float Poll(Frame frame) override {
    const float progress = TallyRule::Poll(frame);
    if (m_wallDelay && (*m_wallDelay -= frame.seconds) < 0) {
      m_wallDelay.reset();
      EndRide();
    }
    return progress;
  }

  bool IsMet(float progress) const override { return m_guillotined && TallyRule::IsMet(progress); }

 private:
  static constexpr float MAX_WALL_DELAY = 0.5f;

  void EndRide() {
    m_guillotined = false;
    Set(0);
  }

  bool m_guillotined = false;
  std::optional<float> m_wallDelay;
};

void Achievement141::Progress(float distance) { rule().Add(distance); }

// From a wheel in turbo to the guillotine.
template <>
class OwnRule<153> : public StepsRule {
 public:
  OwnRule() : StepsRule({.order = {CUE, GUILLOTINE}, .harmless = {WHEEL, WALLS_WEAPONS}}) {}

  void OnWeaponAttack(int type, Object* weapon) override {
    StepsRule::OnWeaponAttack(type, weapon);
    if (type != WHEEL || !weapon) return;
    if (const auto* wheel = weapon->TryGet<TurboWeapon>(); wheel && wheel->IsInTurbo()) Cue();
  }
};

// Different wheels in a row.
template <>
class OwnRule<154> : public SetRule {
 public:
  using SetRule::SetRule;

  void Take(ObjectKey wheel) {
    if (Has(wheel)) Clear();
    Add(wheel);
  }

  void OnWeaponAttack(int type, Object*) override {
    if (type != WHEEL && type != WALLS_WEAPONS) Clear();
  }
};

void Achievement154::Progress(ObjectKey wheel) { rule().Take(wheel); }

// The flight from a centre spear's hit to the next hit of any kind.
template <>
class OwnRule<156> : public TallyRule {
 public:
  using TallyRule::TallyRule;

  void Fly(float distance) {
    if (m_launched) Add(distance);
  }

  void Init() override {
    m_launched = false;
    TallyRule::Init();
  }

  void OnWeaponAttack(int type, Object* weapon) override {
    Set(0);
    m_launched = type == M_CENTER_SPEAR && weapon;
  }

 private:
  bool m_launched = false;
};

void Achievement156::Progress(float distance) { rule().Fly(distance); }

// A hit by each of eight weapons.
template <>
class OwnRule<182> : public ChannelsRule {
 public:
  OwnRule() : ChannelsRule({SPEAR, GOBLIN_CANNON, SAW_DUNGEON, M_AXE, M_HAY, HOOK_STATIC, WHEEL, GUILLOTINE}) {}

  void OnWeaponAttack(int type, Object*) override { Add(type); }
};

// The time for which at least one hand holds the dummy without a break.
template <>
class OwnRule<190> : public StopwatchRule {
 public:
  explicit OwnRule(Target seconds) : StopwatchRule(seconds, {.unbroken = true}) {}

  void CountHands(int change) {
    m_hands += change;
    m_hands > 0 ? Start() : Stop();
  }

  void Init() override {
    m_hands = 0;
    StopwatchRule::Init();
  }

 private:
  int m_hands = 0;
};

void Achievement190::IncHands(int change) { rule().CountHands(change); }

// Four kinds of blast. A spring's ordinary hit is none, so its blast is reported by the hook.
template <>
class OwnRule<199> : public ChannelsRule {
 public:
  OwnRule() : ChannelsRule({M_MINE, M_FISH, M_SHEEP, M_SPRING}) {}

  void OnWeaponAttack(int type, Object*) override {
    if (type != M_SPRING) Add(type);
  }
};

void Achievement199::SpringExplotion() { rule().Add(M_SPRING); }

// Landing on the block is one half; resting there undisturbed, once the play has come to rest, is the other.
template <>
class OwnRule<208> : public AchievementRule {
 public:
  OwnRule() : AchievementRule(2) {}

  void Check() { m_check = true; }

  void Offer() override {
    m_time = 0;
    Init();
  }

  void Init() override { m_check = false; }

  void OnWeaponAttack(int type, Object*) override {
    if (type != M_BLOCK) m_time = 0;
  }

  float Poll(Frame frame) override {
    const auto dummy = DummyStatus::Current();
    const bool onBlock = dummy && dummy->onBlock;
    if (!m_check) return onBlock ? 1 : 0;
    m_time = onBlock ? m_time + frame.seconds : 0;
    return onBlock ? 1 + m_time / MAX_TIME : 0;
  }

 private:
  static constexpr float MAX_TIME = 10;

  bool m_check = false;
  float m_time = 0;
};

void Achievement208::Check() { rule().Check(); }

// Mine blasts while one wheel holds the dummy.
template <>
class OwnRule<227> : public TallyRule {
 public:
  using TallyRule::TallyRule;

  void Blast() {
    if (m_wheel) Add(1);
  }

  void Init() override {
    m_wheel = {};
    TallyRule::Init();
  }

  void OnWeaponAttack(int type, Object* weapon) override {
    if (type == WHEEL && std::exchange(m_wheel, weapon) != weapon) Set(0);
  }

 private:
  ObjectKey m_wheel;
};

void Achievement227::Progress() { rule().Blast(); }
void Achievement227::Reset() { rule().Init(); }

void RuleBook::DefineDungeon() {
  // The bar of a dungeon flag stays empty, but for the lab's block.
  using Flag = FlagRule::Options;

  // Finishing scenes.
  Define<Achievement143>(Flag{.platformId = A_Guillotinality, .emptyBar = true});
  Define<Achievement147>(Flag{.platformId = A_M_MACEALITY, .emptyBar = true});
  Define<Achievement155>(Flag{.platformId = A_Wheelality, .emptyBar = true});
  Define<Achievement159>(Flag{.platformId = A_Pitchforkality, .emptyBar = true});
  Define<Achievement163>(Flag{.platformId = A_Spiderality, .emptyBar = true});
  Define<Achievement167>(Flag{.platformId = A_Fishality, .emptyBar = true});
  Define<Achievement171>(Flag{.platformId = A_M_CROSSBOWALITY, .emptyBar = true});
  Define<Achievement175>(Flag{.platformId = A_Minigunality, .emptyBar = true});
  Define<Achievement179>(Flag{.platformId = A_Hayality, .emptyBar = true});
  Define<Achievement183>(Flag{.platformId = A_M_SAWALITY, .emptyBar = true});
  Define<Achievement187>(Flag{.platformId = A_Goblinality, .emptyBar = true});
  Define<Achievement191>(Flag{.platformId = A_Magicality, .emptyBar = true});
  Define<Achievement196>(Flag{.platformId = A_Dragonality, .emptyBar = true});
  Define<Achievement197>(Flag{.platformId = A_Dragonality, .emptyBar = true});
  Define<Achievement201>(Flag{.platformId = A_Sheepality, .emptyBar = true});
  Define<Achievement205>(Flag{.platformId = A_Electricality, .emptyBar = true});
  Define<Achievement217>(Flag{.platformId = A_M_Bombality, .emptyBar = true});
  Define<Achievement221>(Flag{.platformId = A_Axeality, .emptyBar = true});
  Define<Achievement225>(Flag{.platformId = A_M_SPRINGALITY, .emptyBar = true});
  Define<Achievement229>(Flag{.platformId = A_Portality});

  // Other flags.
  DefineFlags<Achievement135, Achievement136, Achievement142, Achievement146, Achievement148, Achievement152,
              Achievement186, Achievement189, Achievement209, Achievement210, Achievement213>(Flag{.emptyBar = true});
  // Its two seconds are shown whole.
  Define<Achievement138>();

  // Counts.
  Define<Achievement132>(3);
  Define<Achievement145>(50);
  Define<Achievement150>(4);
  Define<Achievement158>(12);
  Define<Achievement169>(8);
  Define<Achievement170>(20);
  Define<Achievement181>(4);
  Define<Achievement185>(8);
  Define<Achievement192>(3);
  Define<Achievement193>(20);
  Define<Achievement194>(20);
  Define<Achievement200>(10);
  Define<Achievement203>(4);
  Define<Achievement207>(4);
  Define<Achievement211>(20);
  Define<Achievement216>(100);
  Define<Achievement218>(15);
  Define<Achievement219>(1);
  Define<Achievement223>(9);
  Define<Achievement224>(24);
  Define<Achievement226>(2);
  Define<Achievement227>(90);

  // Damage.
  Define<Achievement140>(3999);
  Define<Achievement151>(4000);
  Define<Achievement160>(900);
  Define<Achievement162>(8000);
  Define<Achievement166>(3000);
  Define<Achievement168>(750);
  Define<Achievement172>(800);
  Define<Achievement176>(600);
  Define<Achievement180>(300);
  Define<Achievement184>(3000);
  Define<Achievement188>(3000);
  Define<Achievement202>(4000);
  Define<Achievement220>(500);
  Define<Achievement228>(1000);
  Define<Achievement204>(std::vector<int>{Achievement204::FIRE, Achievement204::ICE, Achievement204::SHOCK}, 1000);

  // Distances.
  Define<Achievement134>(100);
  Define<Achievement141>(10);
  Define<Achievement149>(20);
  Define<Achievement156>(15);
  Define<Achievement164>(60);
  Define<Achievement198>(30);

  // Seconds.
  Define<Achievement137>(20);
  Define<Achievement144>(15);
  Define<Achievement190>(10);
  Define<Achievement208>();

  // Values and sets.
  Define<Achievement139>(6);
  Define<Achievement161>(12);
  Define<Achievement173>(5);
  Define<Achievement177>(1);
  Define<Achievement212>(7, SetRule::Options{.deafUntilPolled = true});

  // Sequences and combinations.
  Define<Achievement133>();
  Define<Achievement153>();
  Define<Achievement154>(4);
  Define<Achievement157>(10, BurstRule::Options{.seconds = 1, .deafUntilPolled = true});
  Define<Achievement165>(std::vector<int>{Achievement165::SPIDER, Achievement165::FISH, Achievement165::GOBLIN});
  Define<Achievement182>();
  Define<Achievement199>();

  // Spare numbers.
  DefineFlags<Achievement174, Achievement178, Achievement195>();
}

}  // namespace zorvath
