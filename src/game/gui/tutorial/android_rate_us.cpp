/*
 * Decides from the saved progress whether to open the rating prompt, and handles the prompt's own
 * buttons.
 */
#include "game/gui/tutorial/android_rate_us.h"

#include "engine/animation/animator.h"
#include "game/core/game_save.h"
#include "game/core/save/game_data.h"
#include "game/gui/gui_manager.h"
#include "game/gui/web_link.h"

namespace zorvath {
namespace {

constexpr int DISARMED = -1, ARMED = 1;
// More prompts than any milestone waits for.
constexpr int RATED = 3;

}  // namespace

REGISTER_COMPONENT(AndroidRateUs);

void AndroidRateUs::ShowIfDue() {
  GameData& progress = GameSave::gameData();
  if (progress.m_showRatingAfterStops == ARMED && STORE_PAGE.IsSet()) {
    GUIManager::instance().CreateAndroidRateAppMenu();
    ++progress.m_appRatingShown;
  }
  // A positive value is used up here whether or not the prompt opened, so one arming gives at most
  // one prompt.
  if (progress.m_showRatingAfterStops > 0) progress.m_showRatingAfterStops = DISARMED;
}

void AndroidRateUs::Declare(Fields& fields) {
  DECLARE_ACTIONS(fields, &AndroidRateUs::RateZorvath, &AndroidRateUs::Hide, &AndroidRateUs::HideNow);
}

void AndroidRateUs::RateZorvath() {
  STORE_PAGE.Open();
  GameSave::gameData().m_appRatingShown = RATED;
  HideNow();
}

// This only starts the animation. The object lives on until HideNow destroys it.
void AndroidRateUs::Hide() { Get<Animator>().SetTrigger("hide"); }

}  // namespace zorvath
