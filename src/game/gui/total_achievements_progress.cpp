/*
 * Measures how much of the current mode's achievements is done, fills the bar with that share, and
 * on the way opens the awards whose marks have been reached.
 */
#include "game/gui/total_achievements_progress.h"

#include "engine/ui/image.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"

namespace zorvath {
namespace {

// A mode's achievements, and the two that the platform awards for about half and for all of them.
struct Goal {
  int mode;
  AchievementSlots slots;
  int half, halfAward, fullAward;
};

constexpr Goal GOALS[] = {
    {GameMode::M_LAB_STORY, LAB_SLOTS, 60, A_HALF, A_ALL_ACHIEVEMENTS},
    {GameMode::M_DUNGEON, DUNGEON_SLOTS, 48, A_M_HALF, A_DUNGEON_COMPLETE},
    {GameMode::M_HAND, HAND_SLOTS, 38, HALF_ARMORY, ARMORY_COMPLETE},
};

}  // namespace

REGISTER_COMPONENT(TotalAchievementsProgress);

void TotalAchievementsProgress::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_bar); }

void TotalAchievementsProgress::UpdateProgress(bool createCompletedMgs) {
  m_share = 0;
  // A mode without a row in GOALS keeps a share of 0 and earns nothing.
  if (const Goal* goal = std::ranges::find(GOALS, GameMode::GetGameMode(), &Goal::mode); goal != std::end(GOALS)) {
    const int done = GameSave::GetCompletedAchievementNum(goal->slots);
    // Whole-number division would give 0 until the very last achievement, hence the casts.
    m_share = static_cast<float>(done) / static_cast<float>(goal->slots.count);
    if (done >= goal->half) GameSave::OpenSteamAchievement(goal->halfAward);
    // A full count has passed the half mark too, so both awards are opened in one update.
    if (done == goal->slots.count) {
      GameSave::OpenSteamAchievement(goal->fullAward);
      if (createCompletedMgs) Game::instance().GameComplete();
    }
  }
  m_bar->SetFill(m_share);
}

}  // namespace zorvath
