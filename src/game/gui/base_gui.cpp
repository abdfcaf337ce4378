#include "game/gui/base_gui.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/achievements/gui_achievement.h"
#include "game/core/game_mode.h"
#include "game/core/player_money.h"
#include "game/gui/gui_manager.h"
#include "game/gui/localized_text.h"

namespace zorvath {
namespace {

constexpr int ENDLESS_DOLLARS = 99999;

bool ModeHasUpgrades() { return !GameMode::GetInSandbox() && !GameMode::IsHandMode(); }

}  // namespace

REGISTER_COMPONENT(BaseGUI);

void BaseGUI::Readout::Declare(Fields& fields) { DECLARE_FIELDS(fields, text, animator); }

void BaseGUI::Readout::Show(const char* sign, int amount) {
  if (shown == amount) return;
  if (shown) animator->SetTrigger("need_blink");
  shown = amount;
  text->SetText(Format("{}{}", sign, amount));
}

void BaseGUI::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_cards, m_dollars, m_crystals, m_upgradesBAnim, m_modeLabel, m_allScreenBlack);
  DECLARE_ACTIONS(fields, &BaseGUI::ShowMobileDescriptions, &BaseGUI::HideMobileDescriptions);
}

void BaseGUI::Update() {
  m_dollars.Show("$", GameMode::GetInSandbox() ? ENDLESS_DOLLARS : PlayerMoney::GetDollars());
  m_crystals.Show("", PlayerMoney::GetEuros());
  if (m_upgradesBAnim->IsLive()) m_upgradesBAnim->SetBool("blink", PlayerMoney::GetEuros() > 0);
}

void BaseGUI::SetVisibleAchievements(int num) {
  for (int i = 0; i < std::ssize(m_cards); ++i) {
    GUIAchievement& card = *m_cards[i];
    card.Get<Animator>().SetBool("force_visible", i < num);
    if (i < num) card.InitIfNot();
  }
  KeepCardsInOrder();
  if (!GUIManager::IsTablet()) SetDescriptionsShown(false);
}

void BaseGUI::ResetAchievements() {
  for (const auto& card : m_cards) card->Reset();
}

void BaseGUI::StartGame() {
  m_cards.front()->StartGame();
  for (const auto& card : m_cards | std::views::drop(1)) card->Reset();
}

void BaseGUI::OnWeaponAttack(int type, Object* weapon) {
  for (const auto& card : m_cards) card->OnWeaponAttack(type, weapon);
}

void BaseGUI::CompleteCurrentAchievements() {
  for (const auto& card : m_cards) card->ForceComplete();
}

// Each card keeps its achievement, and with it its part in the play (the first card's is the one that runs on from
// play to play); only the places on the bar change hands.
void BaseGUI::KeepCardsInOrder() {
  if (m_cardPlaces.empty()) {
    for (const auto& card : m_cards) m_cardPlaces.push_back(card->object().LocalPosition());
  }
  std::vector<GUIAchievement*> cards;
  for (const auto& card : m_cards) cards.push_back(card.get());
  const auto position = [](const GUIAchievement* card) {
    const auto& achievement = card->achievement();
    return achievement && card->object().IsActive() ? achievement->position() : std::numeric_limits<int>::max();
  };
  std::ranges::stable_sort(cards, {}, position);
  for (std::size_t place = 0; place < cards.size(); ++place)
    cards[place]->object().SetLocalPosition(m_cardPlaces[place]);
}

void BaseGUI::ShowUpgradesButton(bool shown) { m_upgradesBAnim->object().SetActive(shown && ModeHasUpgrades()); }

void BaseGUI::ShowSendboxLabel() { ShowLabel("sandbox", nullptr); }

void BaseGUI::ShowDesertLabel() { ShowLabel("desert", nullptr); }

// The master mode has no cards of its own either. It keeps its upgrades button, so the name stands over the cards' row.
void BaseGUI::ShowMasterLabel() { ShowLabel("master", &m_cards[m_cards.size() / 2]->object()); }

void BaseGUI::ShowLabel(const char* key, const Object* over) {
  if (!m_labelCentre) m_labelCentre = m_modeLabel->LocalPosition().x;
  m_modeLabel->SetLocalPosition({over ? over->LocalPosition().x : *m_labelCentre, m_modeLabel->LocalPosition().y});
  m_modeLabel->Child("Text").Get<LocalizedText>().SetKey(key);
  m_modeLabel->SetActive(true);
}

// A tablet starts with the descriptions open; they lie over the room, so it can put them away like a phone.
void BaseGUI::ShowMobileDescriptions() {
  if (!GameMode::GetInSandbox()) SetDescriptionsShown(true);
}

void BaseGUI::HideMobileDescriptions() { SetDescriptionsShown(false); }

void BaseGUI::SetDescriptionsShown(bool shown) {
  m_allScreenBlack->SetActive(shown);
  for (const auto& card : m_cards) shown ? card->ShowMobileDescription() : card->HideMobileDescription();
}

}  // namespace zorvath
