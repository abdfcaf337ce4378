/*
 * Builds the weapon panel for the current mode, pages through its tabs and keeps two sets of ids,
 * the unlocked weapons and those that blink as new. Init has to run first: it picks the start
 * button and fills m_tabs, on which the tab methods rely. ShowTab is the player's way to change
 * tabs, with its sale, caption and sound, while OpenTab only switches what is visible. The
 * category button always stands for the tab after the open one.
 */
#include "game/grid/building_gui.h"

#include <algorithm>
#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/localization.h"
#include "game/core/sound/ui_sounds.h"
#include "game/grid/clear_zones_panel.h"
#include "game/grid/placement_grid.h"
#include "game/grid/weapon_button.h"
#include "game/grid/weapon_info.h"
#include "game/grid/weapon_table.h"
#include "game/gui/localized_text.h"
#include "game/gui/start_game_button.h"

namespace zorvath {
namespace {

// From this stage of its tutorial on, the hand mode offers weapons to place.
constexpr int HAND_WEAPONS_STAGE = 9;
constexpr Color CURRENT_PAGE = Color::Hex(0xffffff);
constexpr Color OTHER_PAGE = Color::Hex(0x8a5a08);

// Guards the bitsets, whose set and reset throw on an id past the end and whose index operator
// does not check.
bool IsTableId(int id) { return id >= 0 && id < TOTAL_WEAPONS; }

}  // namespace

REGISTER_COMPONENT(BuildingGUI);

std::string BuildingGUI::GetWeaponNameById(int id) {
  // The id is not checked here, so the caller has to pass one that the table holds.
  const std::string& key = WeaponTable::Row(id).name;
  return key.empty() ? std::string() : Localization::GetText(key);
}

void BuildingGUI::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_labGUI, m_medievalGUI, m_sanboxGUI, m_handGUI, m_pageDot, m_labStartButton,
                 m_dungeonStartButton, m_categoryButton, m_categoryNewMark, m_pageDots, m_categoryIcon, m_categoryName,
                 m_categoryInfoAnim, m_clearAnim, m_clearZonesPanel, m_weaponInfo);
  DECLARE_ACTIONS(fields, &BuildingGUI::StartGame, &BuildingGUI::ShowNextTab, &BuildingGUI::ShowClearZones);
}

void BuildingGUI::Init() {
  // Set directly rather than through OpenWeapon, so these two neither blink nor get stored in the
  // progress.
  m_gunsOpened.set(MINE).set(M_MINE);
  m_startButton = GameMode::IsDungeonMode() ? m_dungeonStartButton : m_labStartButton;
  m_startButton->SetActive(true);

  // Stays inactive until its buttons are sorted out below, so those that cannot be placed never
  // show.
  Object& panel = PanelOfMode().InstantiateInactive(&object());
  panel.SetName(std::filesystem::path(PanelOfMode().Path()).stem());
  panel.SetSiblingIndex(0);
  for (WeaponButton* button : panel.GetAllBelow<WeaponButton>()) {
    button->object().SetActive(WeaponTable::IsPlaceable(button->weaponId()));
  }
  for (WeaponTab* tab : panel.GetAllBelow<WeaponTab>()) {
    m_tabs.emplace_back(tab);
    // One dot for each tab, in the same order: OpenTab pairs them by index, so m_pageDots must
    // hold no other children before them.
    m_pageDot.Instantiate(m_pageDots.get());
  }
  panel.SetActive(true);
  // Otherwise the tabs are left as they are until ShowHandWeapons.
  if (!GameMode::IsHandMode() || GameSave::GetArmoryTutorialProgress() >= HAND_WEAPONS_STAGE) OpenTab(0);
}

const Template& BuildingGUI::PanelOfMode() const {
  // The order decides where modes overlap: a dungeon gets its own panel even in a sandbox.
  if (GameMode::IsDungeonMode()) return m_medievalGUI;
  if (GameMode::IsHandMode()) return m_handGUI;
  const bool bothStories = GameMode::GetInSandbox() || GameMode::GetGameMode() == GameMode::M_MASTER;
  return bothStories ? m_sanboxGUI : m_labGUI;
}

void BuildingGUI::StartGame() { Game::instance().LoadGameScene(); }

void BuildingGUI::ShowTab(int index) {
  PlacementGrid::instance().TrySellSelectedWeapon();
  // Must come before OpenTab, which reads holdsNew for the mark on the category button. Only the
  // tab that checksNew names is looked at again; the others keep the value they have.
  if (WeaponTab* checked = m_tabs.at(index)->checksNew.get()) checked->holdsNew = HoldsNewWeapons(*checked);
  OpenTab(index);
  m_categoryName->SetKey(m_tabs[index]->caption);
  m_categoryInfoAnim->SetTrigger("need_show");
  UISounds::PlayGuiCategory();
}

// Wraps around: with 3 tabs, 2 leads to (2 + 1) % 3 = 0. It needs at least one tab, since the
// count is the divisor.
void BuildingGUI::ShowNextTab() { ShowTab((m_currentTab + 1) % TabCount()); }

void BuildingGUI::OpenTab(int index) {
  m_currentTab = index;
  for (int i = 0; i < TabCount(); ++i) {
    m_tabs[i]->object().SetActive(i == index);
    m_pageDots->Children()[i]->Get<Image>().SetColor(i == index ? CURRENT_PAGE : OTHER_PAGE);
  }

  // With a single tab this is the open tab itself.
  const WeaponTab& next = *m_tabs.at((index + 1) % TabCount());
  m_categoryButton->SetName(next.opener);
  m_categoryButton->SetActive(true);
  m_categoryIcon->SetImage(next.icon);
  m_categoryNewMark->SetActive(next.holdsNew);
}

bool BuildingGUI::HoldsNewWeapons(const WeaponTab& tab) const {
  return std::ranges::any_of(tab.object().GetAllBelow<WeaponButton>(), [this](const WeaponButton* button) {
    // Buttons that Init switched off do not count, or the mark could point to a weapon that the
    // player cannot find in the tab.
    return button->object().IsSwitchedOn() && BlinksAsNew(button->weaponId());
  });
}

std::vector<WeaponButton*> BuildingGUI::Buttons() const {
  std::vector<WeaponButton*> buttons = m_tabs.at(m_currentTab)->object().GetAllBelow<WeaponButton>();
  std::erase_if(buttons, [](const WeaponButton* button) { return !button->object().IsSwitchedOn(); });
  return buttons;
}

void BuildingGUI::OpenWeapon(int id, bool newWeaponBlink) {
  if (!IsTableId(id)) return;
  // Has to be tested before the id is set below. A weapon that is already open does not start to
  // blink again.
  if (newWeaponBlink && !m_gunsOpened[id]) m_gunsNeedToBlink.set(id);
  m_gunsOpened.set(id);
  if (!GameMode::GetInSandbox()) GameSave::OpenStoryWeapon(id);
}

// The slanted springs come with the upright one.
bool BuildingGUI::IsWeaponOpened(int id) const {
  return IsTableId(id) && (m_gunsOpened[id] || m_gunsOpened[UpgradeIdOf(id)]);
}

// Looks at the id alone, unlike IsWeaponOpened, so a slanted spring that is open through the
// upright one does not blink for it.
bool BuildingGUI::BlinksAsNew(int id) const { return IsTableId(id) && m_gunsNeedToBlink[id]; }

void BuildingGUI::DontBlinkAsNewAnymore(int id) {
  if (IsTableId(id)) m_gunsNeedToBlink.reset(id);
}

void BuildingGUI::NoMoneyBlink() {
  // Without a selected button there is nothing to blink, and the call is ignored.
  if (m_selectedButton) m_weaponInfo->NoMoneyBlink(*m_selectedButton);
}

void BuildingGUI::ShowWeaponButtonSelection(WeaponButton& button) { m_selectedButton = button; }

void BuildingGUI::HideWeaponButtonSelection() { m_selectedButton = nullptr; }

void BuildingGUI::ShowStartGame() {
  m_startButton->Get<Animator>().SetBool("hiden", false);
  ShowClearButton();
}

void BuildingGUI::HideStartGame() {
  m_startButton->Get<Animator>().SetBool("hiden", true);
  HideClearButton();
}

void BuildingGUI::SetStartGameButtonFXVisibility(bool visible) {
  m_startButton->Get<StartGameButton>().SetFXVisibility(visible);
}

void BuildingGUI::ShowClearButton() { m_clearAnim->SetBool("hiden", false); }

void BuildingGUI::HideClearButton() {
  // The panel goes with its button, or it would stay open after the button has left.
  HideClearZones();
  m_clearAnim->SetBool("hiden", true);
}

void BuildingGUI::ShowClearZones() { m_clearZonesPanel->Show(); }

void BuildingGUI::HideClearZones() { m_clearZonesPanel->Hide(); }

}  // namespace zorvath
