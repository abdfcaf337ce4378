#pragma once

#include "game/core/save/save_constants.h"

namespace zorvath {

// The wallet of the current mode: dollars buy weapons and attacks, and euros, shown as crystals, buy upgrades.
// Dollars are never saved: entering a mode rebuilds them from its damage record and achievements.
class PlayerMoney {
 public:
  // What a full damage record is worth.
  static constexpr int MONEY_FOR_DAMAGE = 3000;

  static int GetDollars() { return m_dollars; }
  static int GetEuros() { return m_euros; }
  static void LoadMoney(int dollars, int euros);
  static void ResetMoney() { LoadMoney(STARTING_DOLLARS, 0); }
  static void ResetDollars() { m_dollars = STARTING_DOLLARS; }
  static void ZeroEuros() { m_euros = 0; }

  static bool CanBuy(int price) { return m_dollars >= price; }
  // Does not check: ask CanBuy first.
  static void Buy(int price) { m_dollars -= price; }
  // Does nothing in the modes without money. A `specialAdd`, an achievement's reward, outlasts a hand-mode play.
  static void IncDollars(int amount, bool specialAdd = false);
  static void IncEuros(int amount);

  // `share` is the damage as a share of the dummy's health. What a record up to `share` pays in the current mode: the
  // hand mode pays a fifth more. Play pays this and a restart rebuilds it, so that the wallet comes back as the player
  // left it.
  static int GetMoneyForDamage(float share);
  // Pays, and returns, what a record is worth beyond what has been paid for the last one.
  static int GiveMoneyForDamageRecord(float share);
  // Counts the record up to this share as paid.
  static void SetCurrRecordMoneyPrc(float share) { m_currDamageMoney = GetMoneyForDamage(share); }

  // In the hand mode each play starts from the same budget.
  static void SaveMoneyHandMode();
  static void LoadMoneyHandMode() { m_dollars = m_dollarsBeforeRoundStart + m_dollarsForAchievement; }

 private:
  static inline int m_dollars = STARTING_DOLLARS;
  static inline int m_euros = 0;
  static inline int m_currDamageMoney = 0;
  static inline int m_dollarsBeforeRoundStart = 0;
  static inline int m_dollarsForAchievement = 0;
};

}  // namespace zorvath
