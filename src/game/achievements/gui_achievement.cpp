/*
 * Runs one card from the moment it takes an achievement until the next one replaces it. Update
 * polls the achievement and hands over to Complete, which stops the polling, pays, records and
 * starts the completion clip. The clip's events then decide whether the card stays visible and
 * take the next achievement, which turns the polling on again. So while m_updateAchievement is
 * false, the achievement held is one already paid for. An empty m_currAchievement means that the
 * card has nothing to show.
 */
#include "game/achievements/gui_achievement.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/localization.h"
#include "game/core/player_money.h"
#include "game/core/sound/ui_sounds.h"
#include "game/gui/base_gui.h"
#include "game/gui/gui_manager.h"
#include "game/gui/total_achievements_progress.h"

namespace zorvath {
namespace {

// An unfinished lab tutorial starts over, so what is earned in it is not saved before this stage.
constexpr int FIRST_SAVED_TUTORIAL_STAGE = 8;

}  // namespace

REGISTER_COMPONENT(GUIAchievement);

void GUIAchievement::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_animator, m_idText, m_name, m_description, m_reward, m_coin, m_crystal, m_progress,
                 m_description2Bg, m_coinsColor, m_crystalsColor, m_slowSpeed, m_slowSeconds);
  DECLARE_ACTIONS(fields, &GUIAchievement::IsNextAchievementExist, &GUIAchievement::NextAchievement);
}

void GUIAchievement::OnActivate() {
  Localization::OnChangeLang.Subscribe(*this, [this] { UpdateText(); });
  if (!m_currAchievement) return;
  // The language may have changed while the card was inactive, when it was not subscribed.
  UpdateText();
  // The animator has started over, and only its completion clip brings the next achievement.
  m_animator->SetBool("force_visible", true);
  // A false flag means that the achievement was paid before the card was switched off, so only its
  // clip is played again, not Complete.
  if (!m_updateAchievement) m_animator->SetTrigger("completed");
}

void GUIAchievement::OnDeactivate() {
  Localization::OnChangeLang.Unsubscribe(*this);
  // Ends a slowdown now instead of leaving it to the timer. If the timer still fires, it finds
  // nothing to restore.
  RestoreSpeed();
}

void GUIAchievement::InitIfNot() {
  m_description2Bg->SetActive(GUIManager::IsTablet());
  // The exchange lets only the first call through to InitAchievement, which needs the card to be
  // active by then.
  if (!std::exchange(m_inited, true)) InitAchievement();
}

void GUIAchievement::ShowMobileDescription() { m_description2Bg->SetActive(true); }

void GUIAchievement::HideMobileDescription() { m_description2Bg->SetActive(false); }

void GUIAchievement::Reset() {
  if (m_currAchievement) m_currAchievement->Init();
}

void GUIAchievement::StartGame() {
  if (m_currAchievement) m_currAchievement->GameStart();
}

void GUIAchievement::OnWeaponAttack(int type, Object* weapon) {
  if (m_currAchievement) m_currAchievement->OnWeaponAttack(type, weapon);
}

void GUIAchievement::ForceComplete() {
  if (m_currAchievement) m_currAchievement->ForceComplete();
}

void GUIAchievement::Update() {
  // During the completion clip the old achievement is still held, and polling it would complete it
  // again.
  if (!m_currAchievement || !m_updateAchievement) return;
  m_currAchievement->Update();
  m_progress->SetFill(m_currAchievement->GetGrogress());
  if (m_currAchievement->IsCompleted()) Complete();
}

void GUIAchievement::IsNextAchievementExist() {
  const bool exists = BaseAchievement::CanCreate();
  m_animator->SetBool("visible", exists);
  // Undoes what OnActivate has set, which would otherwise hold the card in view with nothing to
  // follow.
  if (!exists) m_animator->SetBool("force_visible", false);
}

// The next achievement comes after those on the other cards, so the bar puts the cards in order again.
void GUIAchievement::NextAchievement() {
  m_updateAchievement = true;
  InitAchievement();
  if (BaseGUI* bar = object().TryGetAbove<BaseGUI>()) bar->KeepCardsInOrder();
}

void GUIAchievement::InitAchievement() {
  if (!object().IsActive()) return;
  m_currAchievement = BaseAchievement::Create();
  // With none left the card switches itself off, and the empty optional turns Update and the
  // forwarding calls into no-ops.
  if (!m_currAchievement) return object().SetActive(false);
  // Positions count from 0, so position 0 is shown as 1.
  m_idText->SetText(std::to_string(m_currAchievement->position() + 1));
  m_progress->SetFill(0);
  UpdateText();
  ShowReward();
}

void GUIAchievement::UpdateText() {
  // A change of language can come before the card has its first achievement.
  if (!m_currAchievement) return;
  m_name->SetText(m_currAchievement->name());
  m_description->SetText(m_currAchievement->description());
}

void GUIAchievement::ShowReward() {
  // The caller has checked that there is an achievement. A reward of 50 reads "$50" in coins and
  // "50" in crystals.
  const auto [type, amount] = m_currAchievement->reward();
  const bool coins = type == BaseAchievement::COINS;
  // Crystals have their icon for a sign.
  m_reward->SetText(coins ? fmt::format("${}", amount) : std::to_string(amount));
  m_reward->SetColor(coins ? m_coinsColor : m_crystalsColor);
  m_coin->SetActive(coins);
  m_crystal->SetActive(!coins);
}

void GUIAchievement::Complete() {
  // First, so that nothing that fails below can make the card pay twice.
  m_updateAchievement = false;
  m_animator->SetTrigger("completed");

  const auto [type, amount] = m_currAchievement->reward();
  if (type == BaseAchievement::COINS)
    PlayerMoney::IncDollars(amount, /*specialAdd=*/true);
  else
    PlayerMoney::IncEuros(amount);
  // The reward is paid first because this may write the save.
  Record();

  UISounds::AchiveComplete();
  if (BaseAchievement::IsNeedSlowDownTime(m_currAchievement->number())) SlowDownTime();
}

void GUIAchievement::Record() {
  GameSave::CompleteAchievement(m_currAchievement->slot());
  GUIManager::instance().GetAchievementProgress().UpdateProgress(/*createCompletedMgs=*/true);
  // Outside hand mode, stage 7 of the tutorial does not save and stage 8 does. The completion is
  // marked in GameSave either way.
  if (GameMode::IsHandMode() || GameSave::GetTutorialProgress() >= FIRST_SAVED_TUTORIAL_STAGE) GameSave::Save();
  GameSave::OpenSteamAchievement(A_FIRST_ACHIEVEMENT);
}

void GUIAchievement::SlowDownTime() {
  Game& game = Game::instance();
  // Without this check, a second card that completes during a slowdown would take the slow speed
  // for the normal one and later restore that.
  if (game.GetSpeed() == m_slowSpeed) return;
  m_speedToRestore = game.GetSpeed();
  game.SetSpeed(m_slowSpeed);
  After(m_slowSeconds, [this] { RestoreSpeed(); });
}

// A speed that something else has set meanwhile, such as a finishing scene, stays.
void GUIAchievement::RestoreSpeed() {
  // Emptying the field makes the restoration happen once, whichever comes first, the timer or
  // OnDeactivate.
  const std::optional<float> speed = std::exchange(m_speedToRestore, std::nullopt);
  // A card can be deactivated when there is no game any more, so null is allowed for here.
  Game* game = Game::TryInstance();
  if (speed && game && game->GetSpeed() == m_slowSpeed) game->SetSpeed(*speed);
}

}  // namespace zorvath
