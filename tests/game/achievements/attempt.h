#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/time.h"
#include "game/achievements/achievement_rule.h"

namespace zorvath {

// Holds an achievement as a card does, but keeps its own clock, so that long spells cost nothing.
class Attempt {
 public:
  explicit Attempt(int number) : m_rule(AchievementRule::Of(number)) {
    m_rule.Offer();
    Poll();
  }

  void Hit(int type, Object* weapon = nullptr) { m_rule.OnWeaponAttack(type, weapon); }
  void Hits(std::initializer_list<int> types) {
    for (int type : types) Hit(type);
  }
  void Reset() { m_rule.Init(); }
  void GameStart() { m_rule.GameStart(); }

  float Poll() {
    m_clock += Time::FRAME;
    const float progress = m_rule.Poll({Time::FRAME, m_clock});
    m_earned |= m_rule.IsMet(progress);
    return progress;
  }

  // Polls for a while, with `everyFrame` happening before each poll.
  void Run(
      float seconds, const std::function<void()>& everyFrame = [] {}) {
    for (long frames = std::lround(seconds * Time::FRAME_RATE); frames > 0; --frames) {
      everyFrame();
      Poll();
    }
  }

  bool IsEarned() {
    Poll();
    return m_earned;
  }
  float clock() const { return m_clock; }

 private:
  AchievementRule& m_rule;
  float m_clock = Time::Now();
  bool m_earned = false;
};

// One story with two endings: as it is meant, and missing narrowly.
struct Story {
  int number;
  const char* nearMiss;
  void (*play)(Attempt& attempt, bool miss);
};

inline void ExpectOnlyTheRightEndingEarns(std::initializer_list<Story> stories) {
  for (const Story& story : stories) {
    for (bool miss : {false, true}) {
      AchievementRule::ForgetAll();
      Attempt attempt(story.number);
      story.play(attempt, miss);
      EXPECT_EQ(attempt.IsEarned(), !miss) << "number " << story.number << ": " << (miss ? story.nearMiss : "as meant");
    }
  }
}

inline void Times(int count, const std::function<void()>& event) {
  while (count-- > 0) event();
}

}  // namespace zorvath
