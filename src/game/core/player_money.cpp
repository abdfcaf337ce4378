/*
 * Changes the one static wallet and turns damage records into dollars. A record is paid by
 * difference: the worth of the last one is remembered, and only the change is passed to
 * `IncDollars`. For the hand mode it also keeps the budget and the rewards from which
 * `LoadMoneyHandMode` rebuilds the dollars.
 */
#include "game/core/player_money.h"

#include <cstdint>
#include <limits>

#include "game/core/game.h"
#include "game/core/game_mode.h"

namespace zorvath {
namespace {

constexpr float HAND_MODE_RECORD_BONUS = 1.2f;

// The amounts start from numbers in a file.
int SaturatingAdd(int a, int b) {
  using Limits = std::numeric_limits<int>;
  // The sum is made in 64 bits, so it cannot overflow before it is clamped.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

void PlayerMoney::LoadMoney(int dollars, int euros) {
  m_dollars = dollars;
  m_euros = euros;
}

void PlayerMoney::IncDollars(int amount, bool specialAdd) {
  if (specialAdd && GameMode::IsHandMode() && Game::state() == GameState::play) m_dollarsForAchievement += amount;
  if (!GameMode::GetInSandbox()) m_dollars = SaturatingAdd(m_dollars, amount);
}

void PlayerMoney::IncEuros(int amount) { m_euros = SaturatingAdd(m_euros, amount); }

int PlayerMoney::GetMoneyForDamage(float share) {
  const float bonus = GameMode::IsHandMode() ? HAND_MODE_RECORD_BONUS : 1;
  return static_cast<int>(std::floor(share * MONEY_FOR_DAMAGE * bonus));
}

int PlayerMoney::GiveMoneyForDamageRecord(float share) {
  const int worth = GetMoneyForDamage(Clamp01(share));
  // `exchange` stores the new worth and yields the old. From nothing paid, shares of 0.25 and then
  // 0.5 pay 750 each outside the hand mode.
  const int owed = worth - std::exchange(m_currDamageMoney, worth);
  IncDollars(owed);
  return owed;
}

void PlayerMoney::SaveMoneyHandMode() {
  m_dollarsBeforeRoundStart = m_dollars;
  // Rewards so far are already in the saved dollars, and would be counted twice if kept.
  m_dollarsForAchievement = 0;
}

}  // namespace zorvath
