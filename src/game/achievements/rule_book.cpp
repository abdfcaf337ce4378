/*
 * Builds the table of rules, in which an achievement's number is its index, and routes the static
 * AchievementRule calls to the current book.
 */
#include "game/achievements/rule_book.h"

#include "engine/core/error.h"

namespace zorvath {

void RuleBook::FailNoRule(int number) { Fail("achievement {} has no rule", number); }

RuleBook::RuleBook() : m_rules(LAST_NUMBER + 1) {
  DefineLab();
  DefineDungeon();
  DefineHand();
}

AchievementRule& AchievementRule::Of(int number) { return RuleBook::Current().Of(number); }

// This destroys the old rules, so no reference from Of may be kept across it.
void AchievementRule::ForgetAll() { RuleBook::Current() = RuleBook(); }

}  // namespace zorvath
