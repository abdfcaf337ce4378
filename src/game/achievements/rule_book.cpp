#include "game/achievements/rule_book.h"

#include "engine/core/error.h"

namespace zorvath {
namespace {

RuleBook& TheBook() {
  static RuleBook book;
  return book;
}

// Apart from the look-up, which every hook makes, so that the look-up stays a few instructions.
[[noreturn, gnu::noinline]] void FailNoRule(int number) { Fail("achievement {} has no rule", number); }

}  // namespace

RuleBook::RuleBook() : m_rules(LAST_NUMBER + 1) {
  DefineLab();
  DefineDungeon();
  DefineHand();
}

AchievementRule& RuleBook::Of(int number) const {
  if (number < 1 || number > LAST_NUMBER || !m_rules[number]) FailNoRule(number);
  return *m_rules[number];
}

AchievementRule& AchievementRule::Of(int number) { return TheBook().Of(number); }

void AchievementRule::ForgetAll() { TheBook() = RuleBook(); }

}  // namespace zorvath
