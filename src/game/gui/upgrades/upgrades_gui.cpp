/*
 * Lets the player spend crystals on weapon levels, in tabs of weapon entries with a description of
 * the selected one. OnCreate fills the pages and opens the first tab; opening a tab drops the
 * selection and links its controls for navigation. A purchase takes the crystal, raises the level
 * in WeaponLevels and on the grid, saves, and then redraws through Refresh. A reset covers the
 * open tab only and turns its upgrades back into crystals.
 */
#include "game/gui/upgrades/upgrades_gui.h"

#include "engine/animation/animator.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/localization.h"
#include "game/core/player_money.h"
#include "game/core/sound/ui_sounds.h"
#include "game/core/weapon_levels.h"
#include "game/gamepad/my_input_manager.h"
#include "game/grid/building_gui.h"
#include "game/grid/placement_grid.h"
#include "game/grid/weapon_table.h"
#include "game/gui/upgrades/upgrades_progressor.h"
#include "game/gui/upgrades/weapon_info_for_upgrade.h"

namespace zorvath {
namespace {

// As the pages lay their entries out.
constexpr std::size_t COLUMNS = 5;
constexpr float SPENT_OPACITY = 0.6f;

// Levels start at 1 and upgrades are counted from 0, so a weapon at level 3 has 2 upgrades.
int UpgradesOf(int id) { return WeaponLevels::GetWeaponLevel(id) - 1; }
int MaxUpgradesOf(int id) { return WeaponLevels::GetMaxWeaponLevel(id) - 1; }

// With one upgrade bought this asks for the text of number 2. At the last level there is no next
// one, and the text is empty.
std::string DescriptionOfNextUpgrade(int id) {
  if (UpgradesOf(id) == MaxUpgradesOf(id)) return {};
  return UpgradesGUI::UpgradeText(id, UpgradesOf(id) + 1, GameMode::IsDungeonMode());
}

// Every other mode plays with all weapons at their last level, which is not the player's to keep.
void SaveCurrentUpgrades() {
  if (GameMode::GetGameMode() == GameMode::M_LAB_STORY || GameMode::IsDungeonMode()) {
    GameSave::SetUpgrades(WeaponLevels::GetWeaponLevels());
  }
}

}  // namespace

REGISTER_COMPONENT(UpgradesGUI);

std::string UpgradesGUI::UpgradeText(int id, int upgrade, bool dungeon) {
  // The dungeon's own text has the same key with "m_" in front, such as "m_<name>_upgrade_2". If
  // there is none, the common text serves. `own` is built from `key`, so `key` must be declared
  // first.
  const std::string key = Format("{}_upgrade_{}", WeaponTable::Row(id).name, upgrade), own = "m_" + key;
  return Localization::GetText(dungeon && Localization::HasText(own) ? own : key);
}

const std::vector<WeaponType>& UpgradesGUI::Tab::Weapons() const { return GameMode::IsDungeonMode() ? dungeon : lab; }

void UpgradesGUI::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_tabs, m_entry, m_descriptionCaption, m_descriptionText, m_euros, m_descriptionIcon,
                 m_descriptionButton, m_spentFace, m_resetButton, m_moneyAnim, m_showcase, m_hint, m_full, m_resetMenu);
  DECLARE_ACTIONS(fields, &UpgradesGUI::ShowTab, &UpgradesGUI::UpgradeSelectedWeapon, &UpgradesGUI::ShowResetMenu,
                  &UpgradesGUI::HideResetMenu, &UpgradesGUI::DoReset);
}

void UpgradesGUI::OnCreate() {
  // The entries must exist before a tab opens, because LinkControls collects them from the page.
  for (const Tab& tab : m_tabs) MakeEntries(tab);
  OpenTab(0);
}

void UpgradesGUI::MakeEntries(const Tab& tab) {
  for (const WeaponType id : tab.Weapons()) {
    if (!WeaponTable::IsPlaceable(id)) continue;
    m_entries.emplace_back(m_entry.Instantiate(tab.page.get()).Get<WeaponInfoForUpgrade>())->SetWeapon(id);
  }
}

// -- Tabs

void UpgradesGUI::ShowTab(int tab) {
  OpenTab(tab);
  UISounds::UpgradeMenuSwitch();
}

void UpgradesGUI::OpenTab(int tab) {
  m_openTab = tab;
  // The selected weapon belongs to the tab being left, so the choice is dropped.
  m_selectedWeapon = UNKNOWN_WEAPON;
  for (const Tab& each : m_tabs) {
    const bool open = &each == &m_tabs.at(tab);
    each.page->SetActive(open);
    each.button->SetInteractable(!open);
  }
  LinkControls();
}

void UpgradesGUI::LinkControls() {
  const std::vector<WeaponInfoForUpgrade*> entries = m_tabs[m_openTab].page->GetAllBelow<WeaponInfoForUpgrade>();
  // Gives the entry at an index, or `beyond` for an index past the last entry.
  const auto entryOr = [&entries](std::size_t i, Control* beyond) {
    return i < entries.size() ? &entries[i]->button() : beyond;
  };
  // The first tab leads to the second, and any other to the one before it, so at least two tabs
  // are needed.
  Control* otherTab = m_tabs[m_openTab == 0 ? 1 : m_openTab - 1].button.get();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Control& button = entries[i]->button();
    Control* buy = m_descriptionButton.get();
    // With 7 entries, entry 6 is the second in the second row: left is 5, up is 1, right would be
    // 7 and becomes the buy button, down would be 11 and becomes the reset button. The column and
    // row tests come before the subtractions, which would wrap around below 0.
    button.SetNeighbour(Side::left, i % COLUMNS > 0 ? entryOr(i - 1, nullptr) : nullptr);
    button.SetNeighbour(Side::right, i % COLUMNS + 1 < COLUMNS ? entryOr(i + 1, buy) : buy);
    button.SetNeighbour(Side::up, i >= COLUMNS ? entryOr(i - COLUMNS, nullptr) : otherTab);
    button.SetNeighbour(Side::down, entryOr(i + COLUMNS, m_resetButton.get()));
  }
  // Null on a page without entries, which leaves the links below without a target.
  Control* first = entryOr(0, nullptr);
  for (const Tab& tab : m_tabs) tab.button->SetNeighbour(Side::down, first);
  m_resetButton->SetNeighbour(Side::up, first);
  m_descriptionButton->SetNeighbour(Side::left, first);
}

// -- Showing

void UpgradesGUI::Refresh() {
  // The crystal beside it is the sign.
  m_euros->SetText(std::to_string(PlayerMoney::GetEuros()));
  for (const auto& entry : m_entries) entry->Refresh(m_selectedWeapon);
  for (const Tab& tab : m_tabs) {
    int bought = 0, offered = 0;
    for (const WeaponType id : tab.Weapons()) {
      // Counted over the whole tab, so each tab's progress shows even while its page is closed.
      bought += UpgradesOf(id);
      offered += MaxUpgradesOf(id);
    }
    tab.button->Child("progresor").Get<UpgradesProgressor>().SetProgress(bought, offered);
  }
  RefreshDescription();
}

void UpgradesGUI::RefreshDescription() {
  const bool selected = m_selectedWeapon != UNKNOWN_WEAPON;
  m_hint->SetActive(!selected);
  m_full->SetActive(selected && UpgradesOf(m_selectedWeapon) == MaxUpgradesOf(m_selectedWeapon));
  m_showcase->object().SetActive(selected);
  m_descriptionButton->object().SetActive(selected);
  // Without a crystal, or with nothing left to buy, the button looks spent; a press still says why.
  const bool buys =
      selected && PlayerMoney::GetEuros() > 0 && UpgradesOf(m_selectedWeapon) < MaxUpgradesOf(m_selectedWeapon);
  m_descriptionButton->Get<Image>().SetStandIn(buys ? SpriteImage() : m_spentFace);
  m_descriptionButton->Get<Group>().SetOpacity(buys ? 1 : SPENT_OPACITY);
  // The icon and the name are looked up even when nothing is selected, so both lookups must accept
  // UNKNOWN_WEAPON. The showcase is hidden then.
  m_descriptionIcon->SetImage(WeaponTable::Row(m_selectedWeapon).icon);
  m_descriptionCaption->SetText(BuildingGUI::GetWeaponNameById(m_selectedWeapon));
  m_descriptionText->SetText(selected ? DescriptionOfNextUpgrade(m_selectedWeapon) : "");
}

// -- Buying

void UpgradesGUI::UpgradeSelectedWeapon() {
  if (m_selectedWeapon != UNKNOWN_WEAPON) UpgradeWeapon(m_selectedWeapon);
}

// Buys one level for one crystal. Without a crystal, or at the last level, it sounds a refusal and
// returns false before any level or money changes.
bool UpgradesGUI::UpgradeWeapon(int id) {
  const bool canPay = PlayerMoney::GetEuros() > 0;
  m_moneyAnim->SetTrigger(canPay ? "blink" : "no_money");
  if (!canPay || UpgradesOf(id) == MaxUpgradesOf(id)) {
    UISounds::NoMoney();
    return false;
  }

  const int level = WeaponLevels::GetWeaponLevel(id) + 1;
  PlayerMoney::IncEuros(-1);
  WeaponLevels::SetWeaponLevel(id, level);
  // The grid is told of the new level separately, for the weapons that already stand in the room.
  PlacementGrid::instance().UpdateWeaponslevel(id, level);
  SaveCurrentUpgrades();

  SetWeaponUpgradeDescription(id);
  Refresh();
  m_showcase->SetTrigger("upgraded");
  UISounds::UpgradeWeapon();
  return true;
}

// -- Resetting the open tab

void UpgradesGUI::ShowResetMenu() {
  // A second press while the question is open must not switch the menu or play the sound again.
  if (m_resetMenu->IsActive()) return;
  m_resetMenu->SetActive(true);
  MyInputManager::instance().ChangeMenu(MenuType::YES_NO_DIALOG);
  UISounds::PlayGuiButton();
}

// Either answer leads back to the upgrades.
void UpgradesGUI::HideResetMenu() {
  m_resetMenu->SetActive(false);
  MyInputManager::instance().ChangeMenu(MenuType::UPGRADE);
  UISounds::PlayGuiButton();
}

void UpgradesGUI::DoReset() {
  // In the sandbox the answer just closes the question: no weapons are removed and no crystals
  // paid out.
  if (GameMode::GetInSandbox()) return HideResetMenu();
  for (const WeaponType id : m_tabs[m_openTab].Weapons()) {
    // They may stand where only an upgrade lets them.
    PlacementGrid::instance().DeleteObjectsIf(
        [id](GridElement& weapon) { return UpgradeIdOf(weapon.GetWeaponType()) == id; });
    // The refund is worked out from the level, so it must come before the level is set back. A
    // weapon at level 4 returns 3 crystals; after the next line it would return 0.
    PlayerMoney::IncEuros(UpgradesOf(id));
    WeaponLevels::SetWeaponLevel(id, 1);
  }
  SaveCurrentUpgrades();
  // Weapons may have been deleted from the room above, so its objects are saved along with the
  // levels.
  GameSave::SaveStoryObjects();
  HideResetMenu();
}

}  // namespace zorvath
