/*
 * Polls the game's state on each update instead of waiting for notices, so locks, prices, counters
 * and selection follow whatever changed elsewhere. Buying has two ways in, a click and a drag off
 * the button, and both end in Buy. A flag shared by them and Refresh keeps one press from buying
 * twice. The weapon itself is made by the placement grid, and the button then only turns it or
 * sets its turbo.
 */
#include "game/grid/weapon_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/weapon_levels.h"
#include "game/grid/base_weapon.h"
#include "game/grid/building_gui.h"
#include "game/grid/placement_grid.h"
#include "game/grid/weapon_info.h"
#include "game/grid/weapon_table.h"
#include "game/gui/tutorial/tutorial.h"

namespace zorvath {
namespace {

// The lab's weapons that only a few may be of show how many more may come.
constexpr bool HasCounter(int type) { return type == TELEPORT || type == BLOCK || type == HOOK || type == DISCO; }

}  // namespace

REGISTER_COMPONENT(WeaponButton);

void WeaponButton::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_weaponId, m_turns, m_turbo, m_neededLevel, m_badgeImage, m_icon, m_badge, m_cost, m_count,
                 m_face, m_lock, m_newMark, m_counter, m_selection, m_pricedIconY, m_freeIconY);
  DECLARE_ACTIONS(fields, &WeaponButton::ShowInfo, &WeaponButton::HideInfo, &WeaponButton::Buy,
                  &WeaponButton::BuyOnDrag);
}

void WeaponButton::OnCreate() {
  const WeaponRow& row = WeaponTable::Row(m_weaponId);
  m_icon->SetImage(row.icon);
  m_cost->SetText(Format("${}", row.cost));
  m_badge->SetImage(m_badgeImage);
}

bool WeaponButton::IsUnlocked() const {
  if (GameMode::IsDesertMode() && !WeaponTable::Row(m_weaponId).desert) return false;
  // A sandbox offers the weapons of a story once its dummy has been destroyed there.
  const bool earned = IsWeapoinIdLab(m_weaponId) ? GameSave::labDummyDestroyed() : GameSave::dungeonDummyDestroyed();
  // Outside a sandbox the destroyed dummy does not matter, and only the opened weapons and the
  // upgrade level below decide.
  if (GameMode::GetInSandbox() && !earned) return false;
  return BuildingGUI::instance().IsWeaponOpened(m_weaponId) &&
         WeaponLevels::GetWeaponLevel(UpgradeIdOf(m_weaponId)) >= m_neededLevel;
}

int WeaponButton::Remaining() const {
  // Has to come before the clamp, which would turn the negative mark for no limit into 0 and so
  // into a button that cannot be pressed.
  if (WeaponsCounter::GetWeaponMaxCount(m_weaponId) == WeaponsCounter::NO_LIMIT) return WeaponsCounter::NO_LIMIT;
  const int remaining = std::max(WeaponsCounter::GetWeaponRemaining(m_weaponId), 0);
  // Parts are counted singly, so 3 remaining parts make 1 pair, and a lone part makes none.
  return IsWeaponHasSecondPart(m_weaponId) ? remaining / 2 : remaining;
}

void WeaponButton::Refresh() {
  const BuildingGUI& panel = BuildingGUI::instance();
  const bool unlocked = IsUnlocked();
  const int remaining = Remaining();

  // Compared with 0 and not tested for being positive, because a weapon without a limit has a
  // negative count.
  Get<Button>().SetInteractable(unlocked && remaining != 0);
  // Once the press is over the flag is dropped, so a drag that never came back as a click does not
  // swallow the next one.
  if (!Get<Button>().IsPressed()) m_boughtOnPress = false;
  m_face->SetActive(unlocked);
  // Where nothing is paid for, there is no price and the icon takes the middle.
  const bool priced = !GameMode::GetInSandbox();
  m_cost->object().SetActive(priced);
  m_icon->object().SetLocalPosition({m_icon->object().LocalPosition().x, priced ? m_pricedIconY : m_freeIconY});
  m_lock->SetActive(!unlocked);
  m_newMark->SetActive(Get<Button>().IsInteractable() && panel.BlinksAsNew(m_weaponId));
  m_selection->SetActive(panel.selectedButton() == this);
  m_counter->SetActive(remaining >= 0 && HasCounter(m_weaponId) &&
                       PlacementGrid::instance().IsCounterShown(m_weaponId));
  if (m_counter->IsActive()) m_count->SetText(std::to_string(remaining));
}

void WeaponButton::ShowInfo() {
  if (!Get<Button>().IsInteractable()) return;
  BuildingGUI::instance().weaponInfo().Show(*this);
  BuildingGUI::instance().DontBlinkAsNewAnymore(m_weaponId);
  Tutorial::OnWeaponInfoShown();
}

void WeaponButton::HideInfo() { BuildingGUI::instance().weaponInfo().Hide(); }

void WeaponButton::BuyOnDrag() {
  const auto& button = Get<Button>();
  if (m_boughtOnPress || !button.IsPressed() || button.Box().Contains(button.PressPoint())) return;
  Buy();
  // Set only after the purchase, because Buy clears the flag first and would return at once if it
  // were already set. It is set after a refusal too, so one drag tries only once.
  m_boughtOnPress = true;
}

void WeaponButton::Buy() {
  // This is the click that follows a drag purchase; it uses up the flag and buys nothing.
  if (std::exchange(m_boughtOnPress, false)) return;
  BuildingGUI& panel = BuildingGUI::instance();
  PlacementGrid& grid = PlacementGrid::instance();
  // Several buttons can sell the same weapon in different directions. Pressing the selected one
  // again keeps the weapon in hand, while another one first tries to sell it.
  if (const GridElement* held = grid.currElement(); held && held->GetWeaponType() == m_weaponId) {
    if (panel.selectedButton() == this) return;
    // The same weapon in another direction.
    grid.TrySellSelectedWeapon();
  }

  // A refusal blinks over the selected button, but a sale of the weapon in hand clears the selection.
  panel.ShowWeaponButtonSelection(*this);
  GridElement* bought = grid.CreateObject(m_weaponId);
  // Without a new weapon there is nothing to turn, and the selection made above stays for the
  // refusal to be shown on.
  if (!bought) return;
  panel.ShowWeaponButtonSelection(*this);
  for (int turn = 0; turn < m_turns; ++turn) bought->weapon().ChangeDirection();
  if (m_turbo) bought->weapon().ChangeTurbo();
}

REGISTER_COMPONENT(WeaponTab);

void WeaponTab::Declare(Fields& fields) { DECLARE_FIELDS(fields, caption, icon, opener, checksNew); }

}  // namespace zorvath
