/*
 * Builds the picker's buttons once, then stops the game while the panel is open and restores its
 * speed on closing. Unlocks are recorded in the save, and the locks are worked out from it at each
 * opening, not while the panel stays open. Clicks are passed to the creator or the formation, and
 * the creator's weaponTaken event closes the panel. A shared set of newly unlocked items decides
 * which ones show a badge.
 */
#include "game/handmode/picker/hand_mode_weapons_gui.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/sound/ui_sounds.h"
#include "game/gui/gui_manager.h"
#include "game/gui/speed_game_gui.h"
#include "game/gui/tutorial/tutorial.h"
#include "game/handmode/hm_room.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/handmode/hm_weapon_formation.h"

namespace zorvath {
namespace {

// The digit in a name is not always the count: c2 makes a ring of 3 and c3 one of 5, while t2 and
// t3 make wedges of 3 and 6 copies. All sit under "open", which is switched off while formations
// are locked.
constexpr std::pair<const char*, Formation> FORMATION_BUTTONS[] = {
    {"open/none", {}},
    {"open/t2", {WeaponFormationType::TARGET, 2}},
    {"open/t3", {WeaponFormationType::TARGET, 3}},
    {"open/c2", {WeaponFormationType::CIRCLE, 3}},
    {"open/c3", {WeaponFormationType::CIRCLE, 5}},
};

bool IsOpened(HM_WeaponType type) {
  return std::ranges::count(GameSave::GetOpenedHandModeWeapons(), static_cast<int>(type)) > 0;
}

bool IsEarlyInTutorial() { return GameSave::GetArmoryTutorialProgress() <= armory_stage::OPEN_PICKER; }

}  // namespace

REGISTER_COMPONENT(HandModeWeaponsGUI);

void HandModeWeaponsGUI::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_firstWeapon, m_buttonPref, m_opener, m_panel, m_weapons, m_formations, m_water, m_waterLevel,
                 m_weaponName);
  DECLARE_ACTIONS(fields, &HandModeWeaponsGUI::ShowHide);
}

void HandModeWeaponsGUI::Start() {
  if (!GameMode::IsHandMode()) return;
  AddButton(m_firstWeapon);
  for (const Unlock& unlock : ReadUnlocks("hand")) {
    if (HM_WeaponCreater::instance().CanCreate(unlock.item)) AddButton(unlock);
  }
  for (const auto& [name, formation] : FORMATION_BUTTONS) {
    m_formations->Child(name).Get<Button>().clicked.Subscribe(
        *this, [chosen = formation] { HM_WeaponFormation::instance().Choose(chosen); });
  }
  m_waterLevel->changed.Subscribe(*this, [](float level) { HM_Room::instance().SetWaterLevel(level); });
  HM_WeaponCreater::instance().weaponTaken.Subscribe(*this, [this](HM_WeaponType) { Hide(); });
}

void HandModeWeaponsGUI::AddButton(const Unlock& weapon) {
  Object& card = m_buttonPref.Instantiate(m_weapons.get());
  card.SetName(std::string(EnumName(weapon.item)));
  card.Child("icon").Get<Image>().SetImage(weapon.Picture());
  auto& button = card.Get<Button>();
  // The type is captured by value, because the unlock may come from the list in Start, which does
  // not outlive its loop.
  button.clicked.Subscribe(*this, [type = weapon.item] { HM_WeaponCreater::instance().TakeInHand(type); });
  m_weaponsButtons.push_back({weapon, button});
}

void HandModeWeaponsGUI::Update() {
  m_opener->SetActive(GameMode::IsHandMode() && Game::state() == GameState::play);
  m_opener->Child("avaible").SetActive(!m_weaponsToBlink.empty());
  if (isShowing()) AnswerPointer();
}

void HandModeWeaponsGUI::ShowHide() {
  UISounds::PlayGuiButton();
  isShowing() ? Hide() : Show();
}

void HandModeWeaponsGUI::Show() {
  if (GUIManager::instance().DamagesGUIShown()) return;
  SpeedGameGUI::instance().SetIgnoreKeyboard(true);
  // Read before the stop; after it the speed would be 0, and closing the panel would leave the
  // game still.
  m_prevTime = Game::instance().GetSpeed();
  Game::instance().SetSpeed(0);
  m_panel->SetActive(true);
  // Set silently, so that showing the room's level does not send it back to the room through the
  // slider's handler.
  m_waterLevel->SetValueSilently(HM_Room::instance().waterLevel());
  // Done before the locks are worked out, so that the first weapon's button comes out open even on
  // a new save.
  OpenWeapon(m_firstWeapon.item, false);
  UpdateLocks();
  if (IsEarlyInTutorial()) Tutorial::SetArmoryTutorialStage(armory_stage::NO_STEP);
}

void HandModeWeaponsGUI::Hide() {
  // The weaponTaken event calls this with the panel closed too, and going on would then restore an
  // old speed and could move the tutorial along.
  if (!isShowing()) return;
  m_panel->SetActive(false);
  SpeedGameGUI::instance().SetIgnoreKeyboard(false);
  Game::instance().SetSpeed(m_prevTime);
  if (!IsEarlyInTutorial()) return;
  GameSave::SetArmoryTutorialProgress(armory_stage::ATTACK);
  Tutorial::SetArmoryTutorialStage(armory_stage::ATTACK);
}

void HandModeWeaponsGUI::OpenWeapon(HM_WeaponType type, bool addNewWeaponBlink) {
  // Boxes go to the room and skip both the badge and the save below.
  if (IsTargetBox(type)) return HM_Room::instance().RequestBox(type);
  if (addNewWeaponBlink) m_weaponsToBlink.insert(type);
  if (type == HM_WeaponType::FORMATION) {
    GameSave::SetHandModeFormationsOpened(true);
  } else if (type == HM_WeaponType::WATER_LEVEL) {
    GameSave::SetHandModeWaterLevelOpened(true);
  } else {
    GameSave::OpenHandModeWeapon(static_cast<int>(type));
  }
}

void HandModeWeaponsGUI::UpdateLocks() {
  const HM_WeaponType held = HM_WeaponCreater::instance().currentWeaponType();
  for (const auto& [weapon, button] : m_weaponsButtons) {
    const bool opened = IsOpened(weapon.item);
    button->SetInteractable(opened);
    button->Child("icon").SetActive(opened);
    button->Child("lock").SetActive(!opened);
    button->Child("held").SetActive(weapon.item == held);
    button->Child("avaible").SetActive(opened && m_weaponsToBlink.contains(weapon.item));
  }
  for (const auto& [name, formation] : FORMATION_BUTTONS) {
    Object& button = m_formations->Child(name);
    // Type and count must both match; with no formation chosen, "open/none" is the one in use.
    const bool inUse = formation == HM_WeaponFormation::instance().chosen();
    // The formation in use is the one button that cannot be pressed.
    button.Get<Button>().SetInteractable(HM_WeaponFormation::Allows(held) && !inUse);
    button.Child("held").SetActive(inUse);
  }
  ShowSection(*m_formations, HM_WeaponType::FORMATION, GameSave::handModeFormationsOpened());
  ShowSection(*m_water, HM_WeaponType::WATER_LEVEL, GameSave::handModeWaterLevelOpened());
}

void HandModeWeaponsGUI::ShowSection(Object& section, HM_WeaponType item, bool opened) {
  section.Child("open").SetActive(opened);
  section.Child("lock").SetActive(!opened);
  // Erasing the item here makes its badge last for one opening, whereas a weapon's badge stays
  // until its button is pointed at.
  section.Child("avaible").SetActive(m_weaponsToBlink.erase(item) > 0);
}

void HandModeWeaponsGUI::AnswerPointer() {
  std::string name;
  for (const auto& [weapon, button] : m_weaponsButtons) {
    if (!button->IsInteractable() || !(button->IsHovered() || button->IsPressed())) continue;
    name = weapon.DisplayName();
    m_weaponsToBlink.erase(weapon.item);
    button->Child("avaible").SetActive(false);
  }
  // Empty when no unlocked button is pointed at, which clears the last name.
  m_weaponName->SetText(name);
}

}  // namespace zorvath
