#pragma once

// The shapes of the static hooks through which the game reports to an achievement: Achievement13::Progress(damage).
// A hook only records. It may be called in any mode, whether or not a card shows its number.

#include "game/achievements/mechanisms.h"
#include "game/achievements/rule_book.h"

namespace zorvath {

// The rule of a number that no shared mechanism fits; written out beside the mode's table of rules.
template <int N>
class OwnRule;

// Ties an achievement number to the kind of rule that its hooks feed.
template <int N, class R = OwnRule<N>>
struct AchievementHooks {
  static constexpr int NUMBER = N;
  using Rule = R;

 protected:
  static Rule& rule() { return static_cast<Rule&>(RuleBook::Current().Of(N)); }
};

// Has no hooks: it only watches the hits that its card passes on.
template <int N, class R = OwnRule<N>>
using WatchHooks = AchievementHooks<N, R>;

// A number that is taken, but can never be earned.
template <int N>
using NoHooks = AchievementHooks<N, FlagRule>;

template <int N>
struct FlagHooks : AchievementHooks<N, FlagRule> {
  static void Complete() { FlagHooks::rule().Raise(); }
  static void Progress() { Complete(); }
};

template <int N>
struct CountHooks : AchievementHooks<N, TallyRule> {
  static void Progress() { CountHooks::rule().Add(1); }
  static void Reset() { CountHooks::rule().Init(); }
};

template <int N, class R = TallyRule>
struct SumHooks : AchievementHooks<N, R> {
  static void Progress(float amount) { SumHooks::rule().Add(amount); }
  static void Reset() { SumHooks::rule().Init(); }
};

// Each report replaces the one before.
template <int N>
struct ValueHooks : AchievementHooks<N, TallyRule> {
  static void Progress(float value) { ValueHooks::rule().Set(value); }
};

template <int N>
struct SetHooks : AchievementHooks<N, SetRule> {
  static void Progress(ObjectKey object) { SetHooks::rule().Add(object); }
  static void Reset() { SetHooks::rule().Clear(); }
};

template <int N>
struct StopwatchHooks : AchievementHooks<N, StopwatchRule> {
  static void Start() { StopwatchHooks::rule().Start(); }
  static void Stop() { StopwatchHooks::rule().Stop(); }
};

template <int N>
struct BurstHooks : AchievementHooks<N, BurstRule> {
  // The time is that of the game clock.
  static void AddActivation(float time) { BurstHooks::rule().Add(time); }
};

}  // namespace zorvath
