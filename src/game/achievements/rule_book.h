#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/achievements/mechanisms.h"

namespace zorvath {

// Owns the rule of every achievement number. Each mode fills in its own numbers.
class RuleBook {
 public:
  static constexpr int LAST_NUMBER = 323;

  RuleBook();

  // Makes the kind of rule that the achievement's hooks expect, from the arguments of its constructor.
  template <class Achievement, class... Arguments>
  void Define(Arguments&&... arguments) {
    m_rules[Achievement::NUMBER] = std::make_unique<typename Achievement::Rule>(std::forward<Arguments>(arguments)...);
  }

  template <class... Achievements>
  void DefineFlags(FlagRule::Options options = {}) {
    (Define<Achievements>(options), ...);
  }

  // The book that the hooks report to, made when first asked for.
  static RuleBook& Current() {
    static RuleBook book;
    return book;
  }

  // Every hook asks this, so it is inline, and its failure apart.
  AchievementRule& Of(int number) const {
    if (number < 1 || number > LAST_NUMBER || !m_rules[number]) FailNoRule(number);
    return *m_rules[number];
  }

 private:
  [[noreturn]] static void FailNoRule(int number);
  void DefineLab();
  void DefineDungeon();
  void DefineHand();

  std::vector<std::unique_ptr<AchievementRule>> m_rules;
};

}  // namespace zorvath
