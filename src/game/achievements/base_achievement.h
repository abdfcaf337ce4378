#pragma once

#include <optional>
#include <span>
#include <string>

namespace zorvath {

class Object;

// One challenge as a card holds it: a place in the mode's order, a reward, and progress by the rule of its number.
// The static side hands the mode's uncompleted achievements out, one after another.
class BaseAchievement {
 public:
  enum RewardType { COINS = 1, CRYSTALS = 2 };

  struct Reward {
    RewardType type;
    int amount;

    bool operator==(const Reward&) const = default;
  };

  // The numbers that a mode offers, in order; none for a mode without achievements. The progress file stores
  // completions by position, and dollars are rebuilt from them: neither the orders nor the rewards may ever change.
  static std::span<const int> OrderOf(int mode);
  static Reward RewardOf(int mode, int number, int position);
  // What the completed achievements of a mode have paid in dollars.
  static int EarnedDollars(int mode);

  // Before a mode is entered: the next to be handed out is its first uncompleted achievement.
  static void InitNEXT_IDForLab();
  static void InitNEXT_IDForDungeon();
  static void InitNEXT_IDForHand();

  static bool CanCreate();
  // The next of the current mode, or none when it has no more.
  static std::optional<BaseAchievement> Create();
  // Starts a fresh attempt at a number, rewarded as at that position of the current mode.
  static BaseAchievement CreateByNumber(int number, int position);

  // The hand mode's tutorial goes on after the first few achievements.
  static void CheckArmorTutorial();
  // Whether the game lingers on the moment at which the number is earned.
  static bool IsNeedSlowDownTime(int number);

  // Starts a new attempt; a completed achievement stays completed.
  void Init();
  void GameStart();
  void OnWeaponAttack(int type, Object* weapon);
  // Once a frame.
  void Update();
  void ForceComplete() { m_completed = true; }

  bool IsCompleted() const { return m_completed; }
  // From 0 to 1.
  float GetGrogress() const;

  int number() const { return m_number; }
  int position() const { return m_id; }
  // Where the progress file stores the completion.
  int slot() const { return m_slot; }
  Reward reward() const { return m_reward; }
  // In the current language.
  std::string name() const;
  std::string description() const;

 private:
  BaseAchievement(int mode, int number, int position);

  int m_number;
  int m_id;
  int m_slot;
  Reward m_reward;
  float m_curProgress = 0;
  bool m_completed = false;
};

}  // namespace zorvath
