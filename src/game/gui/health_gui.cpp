#include "game/gui/health_gui.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/player_money.h"
#include "game/core/save/game_data.h"
#include "game/core/sound/ui_sounds.h"
#include "game/gui/damage_notes.h"
#include "game/gui/weapon_unlock_icon.h"
#include "game/ragdoll/ragdoll.h"

namespace zorvath {
namespace {

// In pixels from the left end of the bar.
constexpr float RATING_MILESTONE = 870;
constexpr float NOTE_OFFSET = 15, LEFTMOST_NOTE = 142, RIGHTMOST_NOTE = 1725;
// The number stands this far inside the fill's end, and no further left than its own width allows.
constexpr float NUMBER_INSET = 20, NUMBER_MARGIN = 6, DIGIT_WIDTH = 14;
// The bar shows the next few weapons only, so that the icons leave the bar to be read. Their badges hang below it at
// least this far apart, each on a string from its place.
constexpr std::size_t ICONS_AHEAD = 3;
constexpr float BADGE_SPACING = 58;

// The dummy's health in the current mode, for the time before there is a dummy to ask.
float FullDamage() {
  if (GameMode::GetInSandbox()) return 50000.16f;
  return GameMode::IsHandMode() ? 8050 : 16100;
}

}  // namespace

REGISTER_COMPONENT(HealthGUI);

void HealthGUI::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_iconTemplate, m_strip, m_damageRecordLine, m_greenBar, m_recordBar, m_gradient, m_damage,
                 m_newWeapons, m_record);
}

void HealthGUI::Validate() {
  for (const char* mode : {"lab", "dungeon", "hand"}) ReadUnlocks(mode);
}

void HealthGUI::StartInit() {
  const char* mode = GameMode::IsDungeonMode() ? "dungeon" : GameMode::IsHandMode() ? "hand" : "lab";
  for (Unlock& unlock : ReadUnlocks(mode)) {
    if (!unlock.Picture()) continue;
    auto& icon = m_iconTemplate.Instantiate(m_strip.get()).Get<WeaponUnlockIcon>();
    icon.object().SetLocalPosition({static_cast<float>(unlock.damage) / FullDamage() * Width(), 0});
    icon.Init(std::move(unlock));
    m_locked.emplace_back(icon);
  }
  SetPrc(0, 0);
  ShowNextIcons();
}

void HealthGUI::ShowNextIcons() {
  float free = -BADGE_SPACING;
  for (std::size_t i = 0; i < m_locked.size(); ++i) {
    WeaponUnlockIcon& icon = *m_locked[i];
    icon.object().SetActive(i < ICONS_AHEAD);
    const float place = icon.object().LocalPosition().x, badge = std::max(place, free);
    icon.HangAside(badge - place);
    free = badge + BADGE_SPACING;
  }
}

const Object* HealthGUI::NextUnlockBadge() const {
  return m_locked.empty() || !m_strip->IsActive() ? nullptr : &m_locked.front()->badge();
}

void HealthGUI::HideWeaponsBar() {
  m_strip->SetActive(false);
  m_locked.clear();
}

void HealthGUI::Init(Ragdoll& ragdoll) {
  m_ragdoll = ragdoll;
  UpdateRecordPos();
}

void HealthGUI::Update() {
  if (!m_ragdoll) return;
  const float damage = m_ragdoll->GetTotalDamage();
  if (std::exchange(m_damageVal, damage) != damage && damage > 0) m_gradient->SetTrigger("blink");
  m_damage->SetText(std::to_string(static_cast<int>(damage)));
  SetPrc(ShareOfHealth(std::min(damage, m_damageRecord)), ShareOfHealth(std::max(damage - m_damageRecord, 0.f)));
}

void HealthGUI::Stop() {
  if (m_ragdoll && m_damageVal > m_damageRecord) SettleRecord();
  m_ragdoll = nullptr;
  m_damage->SetText("");
  SetPrc(0, 0);
}

void HealthGUI::SetRecordDamage(int val, bool addNewWeaponBlink, bool fromLoadGame) {
  m_damageRecord = static_cast<float>(val);
  const float share = Clamp01(m_damageRecord / FullDamage());
  if (fromLoadGame) PlayerMoney::SetCurrRecordMoneyPrc(share);
  MoveRecordLine(share);
  if (!GameMode::GetInSandbox()) CheckOpenedWeapons(share * Width(), /*addOpenAnimation=*/false, addNewWeaponBlink);
}

void HealthGUI::UpdateRecordPos() { MoveRecordLine(ShareOfHealth(m_damageRecord)); }

void HealthGUI::SettleRecord() {
  GameMode::UpdateDamageRecord(static_cast<int>(m_damageVal));
  m_damageRecord = m_damageVal;
  UpdateRecordPos();
  if (GameMode::GetInSandbox()) return;
  const int paid = PlayerMoney::GiveMoneyForDamageRecord(ShareOfHealth(m_damageRecord));
  m_record->SetXPos(m_damageRecordLine->LocalPosition().x, paid);
}

float HealthGUI::Width() const { return m_greenBar->Size().x; }

float HealthGUI::ShareOfHealth(float damage) const {
  return InverseLerp(0, static_cast<float>(m_ragdoll->GetTotalHealth()), damage);
}

// The record's bar lies behind the other, and shows only where the damage has passed the record.
void HealthGUI::SetPrc(float prc, float recordPrc) {
  m_greenBar->SetFill(prc);
  m_recordBar->SetFill(recordPrc > 0 ? prc + recordPrc : 0);

  const float end = (prc + recordPrc) * Width();
  m_gradient->object().SetLocalPosition({end, 0});
  const float numberWidth = DIGIT_WIDTH * static_cast<float>(m_damage->GetText().size());
  m_damage->object().SetLocalPosition({std::max(numberWidth + NUMBER_MARGIN, end - NUMBER_INSET), 0});
  CheckOpenedWeapons(end, /*addOpenAnimation=*/true, /*addNewWeaponBlink=*/true);
}

void HealthGUI::MoveRecordLine(float share) { m_damageRecordLine->SetLocalPosition({share * Width(), 0}); }

void HealthGUI::CheckOpenedWeapons(float x, bool addOpenAnimation, bool addNewWeaponBlink) {
  while (!m_locked.empty() && m_locked.front()->object().LocalPosition().x <= x) {
    WeaponUnlockIcon& icon = *m_locked.front();
    m_locked.erase(m_locked.begin());
    icon.Open(addNewWeaponBlink);
    ShowNextIcons();

    GameData& saved = GameSave::gameData();
    if (icon.object().LocalPosition().x > RATING_MILESTONE && saved.m_appRatingShown == 0)
      saved.m_showRatingAfterStops = 1;

    if (addOpenAnimation && !IsTargetBox(icon.unlock().item)) {
      UISounds::NewWeaponOpen();
      m_newWeapons->AddWeapon(icon.unlock().DisplayName(), icon.unlock().Picture(),
                              std::clamp(x + NOTE_OFFSET, LEFTMOST_NOTE, RIGHTMOST_NOTE));
      return;  // one note a frame
    }
  }
}

}  // namespace zorvath
