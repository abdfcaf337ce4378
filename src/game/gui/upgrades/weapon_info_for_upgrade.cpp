/*
 * Shows one weapon's entry and passes its two actions up to the UpgradesGUI above it. SetWeapon
 * binds the entry to an id, and Refresh then reads lock, level and money anew on each call, so the
 * entry keeps no copy of them that could go stale. Selection and buying change nothing here
 * directly; their result shows at the next Refresh.
 */
#include "game/gui/upgrades/weapon_info_for_upgrade.h"

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "game/core/player_money.h"
#include "game/core/sound/ui_sounds.h"
#include "game/core/weapon_levels.h"
#include "game/grid/building_gui.h"
#include "game/grid/weapon_table.h"
#include "game/gui/upgrades/upgrades_gui.h"
#include "game/gui/upgrades/upgrades_progressor.h"

namespace zorvath {
namespace {

constexpr Color SILHOUETTE{0, 0, 0, 0.55f};

}  // namespace

REGISTER_COMPONENT(WeaponInfoForUpgrade);

void WeaponInfoForUpgrade::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_button, m_icon, m_progressor, m_selection, m_lock, m_buy, m_full);
  DECLARE_ACTIONS(fields, &WeaponInfoForUpgrade::SetUpgradeDescriptionText, &WeaponInfoForUpgrade::UpgradeWeapon);
}

void WeaponInfoForUpgrade::SetWeapon(int id) {
  m_weaponId = id;
  object().SetName(WeaponTable::Row(id).name);
  m_icon->SetImage(WeaponTable::Row(id).icon);
}

void WeaponInfoForUpgrade::Refresh(int selectedWeapon) {
  const bool opened = BuildingGUI::instance().IsWeaponOpened(m_weaponId);
  const int level = WeaponLevels::GetWeaponLevel(m_weaponId);
  const int maxLevel = WeaponLevels::GetMaxWeaponLevel(m_weaponId);

  m_button->SetInteractable(opened);
  m_icon->SetColor(opened ? Color() : SILHOUETTE);
  m_lock->SetActive(!opened);
  m_progressor->object().SetActive(opened);
  // Levels count from 1 and dots count purchases: level 3 of 5 lights two dots of four.
  m_progressor->SetProgress(level - 1, maxLevel - 1);
  m_selection->SetActive(m_weaponId == selectedWeapon);
  // The buy button and the full mark exclude each other, and a locked weapon shows neither.
  m_buy->SetActive(opened && level < maxLevel && PlayerMoney::GetEuros() > 0);
  m_full->SetActive(opened && level == maxLevel);
}

void WeaponInfoForUpgrade::SetUpgradeDescriptionText() {
  object().GetAbove<UpgradesGUI>().SetWeaponUpgradeDescription(m_weaponId);
  UISounds::PlayGuiButton();
}

void WeaponInfoForUpgrade::UpgradeWeapon() { object().GetAbove<UpgradesGUI>().UpgradeWeapon(m_weaponId); }

}  // namespace zorvath
