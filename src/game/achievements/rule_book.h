#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/achievements/achievement_rule.h"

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
  void DefineFlags() {
    (Define<Achievements>(), ...);
  }

  AchievementRule& Of(int number) const;

 private:
  void DefineLab();
  void DefineDungeon();
  void DefineHand();

  std::vector<std::unique_ptr<AchievementRule>> m_rules;
};

}  // namespace zorvath
