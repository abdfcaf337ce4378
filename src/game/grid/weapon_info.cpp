/*
 * Fills and places one shared popup for whichever button asks, and plays the refusal as a sequence
 * on top of it. Show puts back colour and position, so it can cut into a shake at any moment.
 */
#include "game/grid/weapon_info.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/grid/building_gui.h"
#include "game/grid/weapon_button.h"
#include "game/grid/weapon_table.h"

namespace zorvath {
namespace {

constexpr float SHAKES = 5;

}  // namespace

REGISTER_COMPONENT(WeaponInfo);

void WeaponInfo::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_popup, m_triangle, m_icon, m_name, m_cost, m_leftmost, m_blinkSeconds, m_shake, m_costColor,
                 m_noMoneyColor);
}

void WeaponInfo::OnDeactivate() { m_popup->SetActive(false); }

void WeaponInfo::Show(const WeaponButton& button) {
  const WeaponRow& row = WeaponTable::Row(button.weaponId());
  // A blink left running would go on shaking the popup and close it at its end.
  m_blink.Stop();
  m_icon->SetImage(row.icon);
  m_name->SetText(BuildingGUI::GetWeaponNameById(button.weaponId()));
  m_cost->SetText(Format("${}", row.cost));
  m_cost->SetColor(m_costColor);
  m_cost->object().SetActive(!GameMode::GetInSandbox());

  const float buttonX = object().Parent()->ToLocal(button.Position()).x;
  // With the limit at -763, a button at -800 leaves the popup at -763 and moves the pointer to
  // -37.
  const float x = std::max(buttonX, m_leftmost);
  object().SetLocalPosition({x, object().LocalPosition().y});
  m_triangle->SetLocalPosition({buttonX - x, m_triangle->LocalPosition().y});
  m_popup->SetLocalPosition({0, 0});
  m_popup->SetActive(true);
}

void WeaponInfo::Hide() {
  if (!m_blink.IsRunning()) m_popup->SetActive(false);
}

void WeaponInfo::NoMoneyBlink(const WeaponButton& button) {
  if (!IsLive()) return;
  Show(button);
  // Launched after Show, which stops any blink and resets the colour.
  m_blink = Launch(Refuse());
}

Sequence WeaponInfo::Refuse() {
  m_cost->SetColor(m_noMoneyColor);
  co_await OverRealTime(m_blinkSeconds, [this](float t) {
    // The swing fades with the square, so halfway through it is down to a quarter, 3.5 of 14.
    const float calm = 1 - t;
    m_popup->SetLocalPosition({m_shake * calm * calm * std::sin(t * SHAKES * 2 * PI), 0});
  });
  m_popup->SetActive(false);
}

}  // namespace zorvath
