#pragma once

namespace zorvath {

class Object;

// The progress at which an achievement is complete.
struct Target {
  constexpr Target(float reach) : value(reach) {}

  // A target that has to be passed: reaching it is not enough.
  static constexpr Target Above(float limit) {
    Target target(limit);
    target.exclusive = true;
    return target;
  }

  constexpr bool IsMetBy(float progress) const { return exclusive ? progress > value : progress >= value; }

  float value;
  bool exclusive = false;
};

// What one achievement number has seen so far, and how that becomes progress. There is one rule a number for as long
// as the game runs, so hooks can report at any time and in any mode; it only matters while a card polls it.
class AchievementRule {
 public:
  // The frame of a poll, in scaled game time.
  struct Frame {
    float seconds;
    float clock;
  };

  explicit AchievementRule(Target target) : m_target(target) {}
  AchievementRule(const AchievementRule&) = delete;
  AchievementRule& operator=(const AchievementRule&) = delete;
  virtual ~AchievementRule() = default;

  // The rule of an achievement number. Throws for a number that has none.
  static AchievementRule& Of(int number);
  // Puts every rule back as it is when the game starts, including what Init leaves alone.
  static void ForgetAll();

  // The achievement is handed out.
  virtual void Offer() { Init(); }
  // Starts a new attempt.
  virtual void Init() = 0;
  // Play has started, and this attempt goes on from the building phase.
  virtual void GameStart() {}
  // Every hit on the dummy while a card holds the achievement, wall impacts and status ticks included.
  virtual void OnWeaponAttack(int /*type*/, Object* /*weapon*/) {}
  // Advances the rule's clocks by one frame and returns the progress.
  virtual float Poll(Frame frame) = 0;
  virtual bool IsMet(float progress) const { return m_target.IsMetBy(progress); }

  float target() const { return m_target.value; }

 private:
  Target m_target;
};

}  // namespace zorvath
