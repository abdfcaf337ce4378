#pragma once

// The few kinds of rule that nearly all achievements are made of.

#include <vector>

#include "game/achievements/achievement_rule.h"
#include "game/achievements/object_key.h"

namespace zorvath {

// Something that has to happen once.
class FlagRule : public AchievementRule {
 public:
  struct Options {
    int platformId = -1;  // the platform's own achievement for the same feat
    bool keptAcrossPlays = false;
    bool emptyBar = false;  // the card's bar stays empty, even as it is earned
  };

  FlagRule();
  explicit FlagRule(Options options);

  void Raise();

  void Init() override;
  float Poll(Frame frame) override;
  bool IsMet(float progress) const override;

 private:
  Options m_options;
  bool m_done = false;
};

// One number: a count of events, a sum of damage, distance or seconds, or a value that the game measures.
// It keeps its sign: a creature that took hold before a reset and lets go after it leaves the count below 0, so the
// next one counts only once the count is back above 0. The progress shown never falls below 0.
class TallyRule : public AchievementRule {
 public:
  using AchievementRule::AchievementRule;

  void Add(float amount);
  void Set(float value);
  void RaiseTo(float value);

  void Init() override;
  float Poll(Frame frame) override;

 private:
  float m_value = 0;
};

// Several tallies that each count up to a cap, so that all of them are needed. A cap of 1 makes a checklist. Each keeps
// its sign, as a tally does.
class ChannelsRule : public AchievementRule {
 public:
  // A channel is named by any int: a weapon type, a placement, an enumerator. Other names are ignored.
  explicit ChannelsRule(const std::vector<int>& channels, float cap = 1);

  void Add(int channel, float amount = 1);

  void Init() override;
  float Poll(Frame frame) override;

 private:
  struct Channel {
    int name;
    float value = 0;
  };

  std::vector<Channel> m_channels;
  float m_cap;
};

// Counts distinct objects, optionally of several kinds that each count up to a cap.
class SetRule : public AchievementRule {
 public:
  struct Options {
    int kinds = 1;
    bool deafUntilPolled = false;  // ignores what happens between Init and the next poll
  };

  // The target is shared evenly between the kinds.
  explicit SetRule(int target);
  SetRule(int target, Options options);

  // Lists the object unless it is listed already.
  void Add(ObjectKey object, int kind = 0);
  // Lists the object once more; each Remove takes one of its entries away.
  void AddAgain(ObjectKey object, int kind = 0);
  void Remove(ObjectKey object, int kind = 0, bool everyEntry = false);
  bool Has(ObjectKey object, int kind = 0) const;
  void Clear();

  void Init() override;
  float Poll(Frame frame) override;

 private:
  Options m_options;
  std::vector<std::vector<ObjectKey>> m_kinds;
  bool m_polled = false;
};

// Adds up the best scores of distinct objects. An object keeps its last score after it is destroyed.
class ScoresRule : public AchievementRule {
 public:
  struct Options {
    float cap;     // the most that one object adds
    int best = 0;  // how many objects count; 0 for all
  };

  ScoresRule(Target target, Options options);

  void Enter(ObjectKey object, float score);
  // Changes the score of an object that has entered since the last Init.
  void Rescore(ObjectKey object, float score);

  void Init() override;
  float Poll(Frame frame) override;

 private:
  struct Entry {
    ObjectKey object;
    float score;
  };

  Options m_options;
  std::vector<Entry> m_entries;
};

// Measures how long a state lasts. It only runs while it is polled.
class StopwatchRule : public AchievementRule {
 public:
  struct Options {
    float grace = 0;             // stops by itself unless started again within these seconds; 0 for never
    bool unbroken = false;       // stopping loses the time; otherwise the spells add up
    bool followsDevice = false;  // Init leaves it running, and the last time stays on show while it is stopped
  };

  explicit StopwatchRule(Target seconds);
  StopwatchRule(Target seconds, Options options);

  void Start();
  void Stop();

  void Init() override;
  float Poll(Frame frame) override;

 private:
  Options m_options;
  bool m_running = false;
  float m_sinceStart = 0;
  float m_time = 0;
  float m_shown = 0;
};

// Counts the events of the last few seconds.
class BurstRule : public AchievementRule {
 public:
  struct Options {
    float seconds;
    bool deafUntilPolled = false;  // ignores what happens between Init and the next poll
    bool goneAtTheLimit = false;   // an event exactly `seconds` old no longer counts
  };

  BurstRule(int events, Options options);

  void Add(float time);
  void AddNow();

  void Init() override;
  float Poll(Frame frame) override;

 private:
  Options m_options;
  std::vector<float> m_times;
  bool m_polled = false;
};

// Sums what was added in the running second and in a few whole seconds before it. Its seconds pass only while it is
// polled.
class RateRule : public AchievementRule {
 public:
  // How the running second lines up with the moment at which the achievement is handed out.
  enum class Offered {
    keepsClock,     // the seconds run on as before
    startsASecond,  // a whole second runs from then
    closesASecond,  // the first poll closes the running second
  };

  struct Options {
    int wholeSeconds;
    Offered offered = Offered::keepsClock;
    bool showsBeforeClosing = false;  // the poll that closes a second still counts the one that it drops
  };

  RateRule(Target target, Options options);

  void Add(float amount);

  void Offer() override;
  void Init() override;
  float Poll(Frame frame) override;

 private:
  float Sum() const;

  Options m_options;
  std::vector<float> m_seconds;  // oldest first; the last one is running
  float m_clock = 0;
};

// Waits for hits in a given order. Repeating the last step does no harm; any other hit starts over.
class StepsRule : public AchievementRule {
 public:
  // A step that is no weapon's hit, and is reported by a hook.
  static constexpr int CUE = -2;

  struct Options {
    std::vector<int> order;
    std::vector<int> harmless = {};
  };

  explicit StepsRule(Options options);

  void Cue();

  void Init() override;
  void OnWeaponAttack(int type, Object* weapon) override;
  float Poll(Frame frame) override;

 private:
  Options m_options;
  unsigned m_step = 0;
};

}  // namespace zorvath
