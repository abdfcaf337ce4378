/*
 * Turns the pad's buttons, sticks and d-pad into actions for the building room, the clear list,
 * the speed bar and two screens that B closes. The screen that MyInputManager holds decides which
 * class acts. In the room, GameControllerInput runs its steps in a fixed order each frame and
 * stops as soon as one of them changes the screen; its last step drives the palette's class.
 * Picking placed weapons is a screen of its own, SELECTING_WEAPONS, entered with the left stick
 * and left with a bumper or the right stick, and the palette's selection is put aside meanwhile.
 */
#include "game/gamepad/navigation/building_input.h"

#include "engine/ui/button.h"
#include "game/core/game.h"
#include "game/core/game_save.h"
#include "game/desert/destroyer_mode_records.h"
#include "game/gamepad/cursor.h"
#include "game/grid/building_gui.h"
#include "game/grid/grid_selection.h"
#include "game/grid/placement_grid.h"
#include "game/grid/weapon_button.h"
#include "game/grid/weapon_info.h"
#include "game/gui/gui_manager.h"
#include "game/gui/pause/pause_menu.h"
#include "game/gui/skins/skin_menu.h"
#include "game/gui/speed_game_gui.h"
#include "game/gui/tutorial/tutorial.h"

namespace zorvath {
namespace {

using navigation::Current;
using navigation::IsCurrent;

constexpr float WEAPON_SELECTION_SECONDS = 0.1f;

bool IsOn(std::initializer_list<MenuType> screens) { return std::ranges::find(screens, Current()) != screens.end(); }

void IconShow(bool show) {
  if (ControllerMouse* cursor = ControllerMouse::TryInstance()) cursor->IconShow(show);
}

void HideWeaponInfo() {
  if (BuildingGUI* panel = BuildingGUI::TryInstance()) panel->weaponInfo().Hide();
}

void LightDPad(DPadIcon::DpadType type, DPadIcon::DpadButton button) {
  if (DPadIcon* dpad = DPadIcon::TryInstance()) dpad->Show(type, button, false);
}

bool IsHeld(PadButton button) { return Controller::GetButton(button); }

// Those of the open tab; none before the panel knows its mode.
std::vector<WeaponButton*> PaletteButtons() {
  const BuildingGUI& panel = BuildingGUI::instance();
  return panel.TabCount() == 0 ? std::vector<WeaponButton*>{} : panel.Buttons();
}

}  // namespace

REGISTER_COMPONENT(BuildingGUIControllerInput);
REGISTER_COMPONENT(GameControllerInput);
REGISTER_COMPONENT(ClearZoneControllerInput);
REGISTER_COMPONENT(SpeedGUIControllerInput);
REGISTER_COMPONENT(DamageGUICotrollerInput);
REGISTER_COMPONENT(DestroyerStatControllerInput);

// -- The palette

void BuildingGUIControllerInput::OnActivate() {
  // This already calls UpdateInput with the current device: with the pad, the index goes back to 0
  // unless weapons are being picked; with the keyboard, the selection is cleared and the info
  // hidden.
  ScreenInput::OnActivate();
  // Back in the room from another screen, the pad is on a weapon again.
  MyInputManager::instance().OnChangeMenu.Subscribe(*this, [this](MenuType type) {
    // OnChangeMenu also fires for a screen that is already in front, so a selection inside the
    // palette is kept. PlayMode would replace it with the button at m_currentWeaponIndex.
    const Control* selected = navigation::Selected();
    const bool onPalette = selected && selected->object().IsUnder(object());
    if (type == MenuType::INGAME && navigation::UsesGamepad() && !onPalette) PlayMode();
  });
  if (navigation::UsesGamepad()) PlayMode();
}

void BuildingGUIControllerInput::OnDeactivate() {
  ScreenInput::OnDeactivate();
  if (MyInputManager::isAvailable()) MyInputManager::instance().OnChangeMenu.Unsubscribe(*this);
  if (navigation::UsesGamepad()) BuildingMode();
}

void BuildingGUIControllerInput::UpdateInput(InputType type) {
  if (type == InputType::KEYBOARD) {
    navigation::ClearSelection();
    HideWeaponInfo();
  } else if (Current() != MenuType::SELECTING_WEAPONS) {
    m_currentWeaponIndex = 0;
    PlayMode();
  }
}

// The index may be too high for the open tab: 7 among 5 buttons gives the last one, buttons[4],
// and the index itself stays 7. An empty list is sorted out first, because the clamp would then
// have an upper bound of -1.
WeaponButton* BuildingGUIControllerInput::CurrentButton() const {
  const std::vector<WeaponButton*> buttons = PaletteButtons();
  if (buttons.empty()) return nullptr;
  return buttons[std::clamp(m_currentWeaponIndex, 0, static_cast<int>(buttons.size()) - 1)];
}

void BuildingGUIControllerInput::PlayMode() {
  navigation::ClearSelection();
  if (WeaponButton* button = CurrentButton()) navigation::Select(&button->Get<Control>());
}

// The info shows even for a button that can't be used; such a button is just not clicked.
void BuildingGUIControllerInput::Choose(WeaponButton& button, bool select) {
  button.ShowInfo();
  Control& control = button.Get<Control>();
  if (navigation::IsInteractable(control)) control.Click();
  if (select) navigation::Select(&control);
}

void BuildingGUIControllerInput::UpdateCategory() {
  const bool left = IsHeld(PadButton::LB), right = IsHeld(PadButton::RB);
  if (!m_bumper.Press(left || right)) return;
  BuildingGUI& panel = BuildingGUI::instance();
  // With both bumpers held, the right one wins: from tab 1 the target is 2. The tabs do not wrap,
  // so LB on tab 0 gives -1 and changes nothing, though the press is spent.
  const int target = panel.CurrentTab() + (right ? 1 : -1);
  if (target < 0 || target >= panel.TabCount()) return;
  panel.ShowTab(target);
  // The new tab is open by now, so index 0 means its own first button. If it has none, the
  // selection stays clear.
  m_currentWeaponIndex = 0;
  navigation::ClearSelection();
  if (WeaponButton* first = CurrentButton()) {
    navigation::Select(&first->Get<Control>());
    Choose(*first, true);
  }
}

// Forwards past the end stays on the current weapon; backwards past the start goes to the first, if it can be used.
std::optional<int> BuildingGUIControllerInput::NextWeapon(int direction) const {
  const std::vector<WeaponButton*> buttons = PaletteButtons();
  const auto usable = [&](int i) { return navigation::IsInteractable(buttons[i]->Get<Control>()); };
  const int count = static_cast<int>(buttons.size());
  bool any = false;
  for (int i = 0; i < count; ++i) any = any || usable(i);
  // Without this, a push forwards would give back the current weapon though it can't be used. It
  // also ends the call for an empty list, before the clamp below.
  if (!any) return std::nullopt;
  // Take four weapons of which 0 and 2 are usable, with 2 as the current one. Forwards, 3 is
  // skipped and 4 is past the end, so the result is 2 again. Backwards, 1 is skipped and the
  // result is 0. If 2 alone were usable, going backwards would give nothing.
  for (int i = m_currentWeaponIndex + direction;; i += direction) {
    if (i >= count) return std::clamp(m_currentWeaponIndex, 0, count - 1);
    if (i < 0) return usable(0) ? std::optional(0) : std::nullopt;
    if (usable(i)) return i;
  }
}

// Called as picking ends. It marks a bumper or stick that is still held as already pressed, so
// that UpdateCategory and UpdateWeapon wait for its release; otherwise the same push would also
// change the tab or the weapon.
void BuildingGUIControllerInput::HoldOff() {
  if (IsHeld(PadButton::LB) || IsHeld(PadButton::RB)) m_bumper.Set();
  m_isstickPressed = Controller::GetAxis(PadAxis::rightX) != 0;
}

void BuildingGUIControllerInput::UpdateWeapon() {
  const float x = Controller::GetAxis(PadAxis::rightX);
  // The limits differ at their exact values: -STICK_PRESS_VAL already counts as a push,
  // STICK_PRESS_VAL still as rest. Coming back inside frees the stick for its next push.
  if (x > -Controller::STICK_PRESS_VAL && x <= Controller::STICK_PRESS_VAL) {
    m_isstickPressed = false;
    return;
  }
  // One weapon a push: the first frame outside the limits goes on, and the following ones return
  // here until the stick has been back.
  if (std::exchange(m_isstickPressed, true)) return;
  const std::optional<int> next = NextWeapon(x > 0 ? 1 : -1);
  if (!next) return;
  HideWeaponInfo();
  m_currentWeaponIndex = *next;
  if (WeaponButton* button = CurrentButton()) Choose(*button, true);
}

// -- The room

void GameControllerInput::Start() { navigation::ClearSelection(); }

void GameControllerInput::Update() {
  if (!navigation::UsesGamepad()) return;
  const MenuType screen = Current();
  constexpr void (GameControllerInput::*STEPS[])() = {
      &GameControllerInput::UpdateMenu,
      &GameControllerInput::UpdatePlayGame,
      &GameControllerInput::UpdateDeleteCurrentObject,
      &GameControllerInput::UpdateExitFromSelectionWeapon,
      &GameControllerInput::UpdateWeaponSelecting,
      &GameControllerInput::UpdateSelectWeapon,
      &GameControllerInput::UpdateRotateWeapon,
      &GameControllerInput::UpdateDPad,
      &GameControllerInput::UpdateDPadTutor,
      &GameControllerInput::UpdatePalette,
  };
  for (const auto step : STEPS) {
    (this->*step)();
    // The remaining steps wait for the next frame, so that they don't read the same press for the
    // new screen. The bumper that ends picking, for example, would otherwise reach UpdatePalette
    // at once.
    if (Current() != screen) return;
  }
}

void GameControllerInput::UpdateMenu() {
  using enum MenuType;
  if (!IsOn({INGAME, PAUSE, SELECTING_WEAPONS, SPEED, TUTORIAL})) return;
  // The guard counts while one of these screens is in front. A BACK that stays held switches the
  // menu again each time the guard has passed.
  m_menuClick.Tick();
  if (!m_menuClick.Passed() || !IsHeld(PadButton::BACK)) return;
  m_menuClick.Restart();
  PauseMenu& pause = PauseMenu::instance();
  if (!pause.isShowing()) {
    pause.Show();
    PlacementGrid::instance().TrySellSelectedWeapon();
    IconShow(false);
    HideWeaponInfo();
  } else {
    navigation::ClearSelection();
    pause.Hide();
  }
}

void GameControllerInput::UpdatePlayGame() {
  using enum MenuType;
  if (!IsOn({INGAME, SELECTING_WEAPONS, SPEED, DESTROYER_STAT})) return;
  m_changePlayMode.Tick();
  if (!m_changePlayMode.Reached() || !IsHeld(PadButton::START)) return;
  if (Game::state() == GameState::build) {
    Game::instance().LoadGameScene();
    // One second is counted in advance, so the next START is accepted earlier than after StopPlay,
    // where the guard begins at 0.
    m_changePlayMode.Restart(1);
    HideWeaponInfo();
    IconShow(false);
  }
  if (Game::state() == GameState::play || Game::IsFatalityNow()) {
    Game::instance().StopPlay();
    m_changePlayMode.Restart();
  }
}

// Dropping the weapon in hand takes the press: it sells no placed weapon that the cursor is then over. A placed weapon
// is sold only while picking, where the cursor shows which.
void GameControllerInput::UpdateDeleteCurrentObject() {
  if (!IsOn({MenuType::INGAME, MenuType::SELECTING_WEAPONS})) return;
  if (!IsHeld(PadButton::B)) {
    // UpdateExitFromSelectionWeapon tests and sets this flag too. It runs later in the frame, so
    // without B held it finds the flag cleared here.
    m_isDeleteButtonPressed = false;
    return;
  }
  PlacementGrid& grid = PlacementGrid::instance();
  if (grid.IsCurrObjectExist() && !m_isDeleteButtonPressed) {
    m_isDeleteButtonPressed = true;
    // The branch below does not look at the flag, so it is this call that keeps a B still held
    // from reaching it on the next frame, when the hand may be empty.
    Controller::Consume(PadButton::B);
    grid.TrySellSelectedWeapon();
    HideWeaponInfo();
    if (Current() == MenuType::SELECTING_WEAPONS) IconShow(true);
  } else if (Current() == MenuType::SELECTING_WEAPONS && grid.IsObjectUnderMouseExist() &&
             Game::state() == GameState::build) {
    m_isDeleteButtonPressed = true;
    grid.DeleteObjectUnderMouse();
  }
}

void GameControllerInput::UpdateExitFromSelectionWeapon() {
  if (Current() != MenuType::SELECTING_WEAPONS) return;
  const bool wants = IsHeld(PadButton::LB) || IsHeld(PadButton::RB) || Controller::GetAxis(PadAxis::rightX) != 0;
  PlacementGrid& grid = PlacementGrid::instance();
  // With a weapon in hand, the bumpers and the right stick do not end picking; it has to be placed
  // or dropped first.
  if (!wants || grid.IsCurrObjectExist() || m_isDeleteButtonPressed) return;
  m_isDeleteButtonPressed = true;
  navigation::Show(MenuType::INGAME);
  grid.ResetSelection();
  grid.gamepadSelection().HideSelectedWeapon();
  grid.gamepadSelection().ResetNextWeapon();
  if (ControllerIcons* icons = ControllerIcons::TryInstance()) icons->HideAllIcons();
  // Show has just fired OnChangeMenu, on which an active palette selects the button at its index.
  // This puts back the button that was selected before picking began; if that is gone or inactive,
  // Select refuses it and the palette's choice stays.
  navigation::Select(m_prevSelectedButton.get());
  IconShow(false);
  // The bumper or the stick that left only leaves.
  if (auto* palette = BuildingGUI::instance().TryGet<BuildingGUIControllerInput>()) palette->HoldOff();
}

// Every tenth of a second the stick is looked at: a push starts picking, and while picking offers the next weapon.
void GameControllerInput::UpdateWeaponSelecting() {
  if (!IsOn({MenuType::INGAME, MenuType::SELECTING_WEAPONS})) return;
  m_weaponSelectionOffsetCurrent += Time::FRAME;
  if (m_weaponSelectionOffsetCurrent < WEAPON_SELECTION_SECONDS) return;
  m_weaponSelectionOffsetCurrent = 0;
  const Vec2 stick{Controller::GetAxis(PadAxis::leftX), Controller::GetAxis(PadAxis::leftY)};
  PlacementGrid& grid = PlacementGrid::instance();
  // No threshold is applied here: whatever GetAxis reports other than zero counts as a push.
  if (stick == Vec2(0) || Game::state() != GameState::build || grid.IsCurrObjectExist()) return;
  if (Current() == MenuType::SELECTING_WEAPONS) {
    grid.gamepadSelection().SelectNextWeaponInDirection(stick);
    return;
  }
  if (PauseMenu::instance().isShowing()) return;
  navigation::Show(MenuType::SELECTING_WEAPONS);
  // Read before the selection is cleared, since UpdateExitFromSelectionWeapon returns to it. The
  // palette's handler acts on INGAME alone, so the Show above has not moved it.
  m_prevSelectedButton = navigation::Selected();
  navigation::ClearSelection();
  HideWeaponInfo();
  IconShow(true);
}

void GameControllerInput::UpdateSelectWeapon() {
  if (Current() != MenuType::SELECTING_WEAPONS || !m_change.Press(IsHeld(PadButton::Y))) return;
  GridSelection& selection = PlacementGrid::instance().gamepadSelection();
  selection.ChangeSelectedWeapon();
  if (ControllerIcons* icons = ControllerIcons::TryInstance()) icons->HideIcon(ControllerIcons::Place::top);
  // The change may leave no weapon chosen, and then the cursor stays where it is.
  if (GridElement* chosen = selection.selected(); chosen && ControllerMouse::TryInstance())
    ControllerMouse::instance().SetPosition(chosen->Centre());
}

void GameControllerInput::UpdateRotateWeapon() {
  // The press is taken before the state is looked at, so an X still held from play turns nothing
  // when building begins.
  if (!m_rotate.Press(IsHeld(PadButton::X))) return;
  if (Game::state() == GameState::build && !PlacementGrid::instance().ignoreSelection())
    PlacementGrid::instance().ChangeCurrentObjectRotation();
}

// One screen a press: a diagonal opens the first of its directions, and the d-pad must come back before the next.
void GameControllerInput::UpdateDPad() {
  if (!IsOn({MenuType::INGAME, MenuType::SELECTING_WEAPONS})) return;
  const Vec2 dpad = Controller::DPad();
  // UpdateDPadTutor uses the same latch, so a push held across a change between the room and the
  // tutorial counts once.
  if (!m_dpad.Press(dpad != Vec2(0))) return;
  using enum DPadIcon::DpadButton;
  GUIManager& gui = GUIManager::instance();
  if (dpad.x > 0) {
    // Without a skin menu, a push to the right does nothing, and a diagonal does not fall through
    // to up or down.
    if (SkinMenu* skins = SkinMenu::TryInstance()) {
      LightDPad(DPadIcon::DpadType::MENUS, Right);
      skins->Show();
    }
  } else if (dpad.x < 0) {
    LightDPad(DPadIcon::DpadType::MENUS, Left);
    gui.ShowDamageGUI();
  } else if (dpad.y > 0) {
    LightDPad(DPadIcon::DpadType::MENUS, Top);
    navigation::ClearSelection();
    gui.ShowUpgradesGUI();
  } else if (dpad.y < 0) {
    LightDPad(DPadIcon::DpadType::MENUS, Buttom);
    BuildingGUI::instance().ShowClearZones();
  }
}

void GameControllerInput::UpdateDPadTutor() {
  if (Current() != MenuType::TUTORIAL) return;
  const Vec2 dpad = Controller::DPad();
  if (!m_dpad.Press(dpad != Vec2(0))) return;
  // The stage decides along with the direction, so up and left together open the damage screen at
  // OPEN_DAMAGE and the upgrades at OPEN_UPGRADES. Any other push returns before the icon's fade
  // starts.
  const int stage = GameSave::GetTutorialProgress();
  if (dpad.y > 0 && stage == lab_stage::OPEN_UPGRADES) {
    navigation::ClearSelection();
    GUIManager::instance().ShowUpgradesGUI();
  } else if (dpad.x < 0 && stage == lab_stage::OPEN_DAMAGE) {
    GUIManager::instance().ShowDamageGUI();
  } else {
    return;
  }
  if (DPadIcon* icon = DPadIcon::TryInstance()) icon->StartFade();
}

void GameControllerInput::UpdatePalette() {
  if (Current() != MenuType::INGAME || Game::state() != GameState::build) return;
  auto* palette = BuildingGUI::instance().TryGet<BuildingGUIControllerInput>();
  if (!palette || !palette->IsLive()) return;
  // The tab comes first: if RB and the stick to the right arrive in one frame, the new tab opens
  // at index 0 and UpdateWeapon then searches from 1.
  palette->UpdateCategory();
  palette->UpdateWeapon();
}

// -- The clear list

void ClearZoneControllerInput::OnActivate() {
  // The list starts as if a direction were held, because the d-pad's push down that opens it from
  // the room may still last. Without this, that push would also move the selection off the first
  // row.
  m_buttonPressed = true;
  ScreenInput::OnActivate();
}

void ClearZoneControllerInput::UpdateInput(InputType type) {
  if (type == InputType::GAMEPAD) {
    Show();
  } else {
    navigation::ClearSelection();
  }
}

void ClearZoneControllerInput::Show() { navigation::SelectChild(object(), "rows/Clear_all"); }

void ClearZoneControllerInput::Update() {
  if (!IsCurrent(MenuType::CLEAR_ZONE)) return;
  if (navigation::TakeB()) return BuildingGUI::instance().HideClearZones();

  const Vec2 stick = Controller::LeftStick(false), dpad = Controller::DPad();
  const auto inside = [](Vec2 v) {
    return std::abs(v.x) < Controller::STICK_RESET_VAL && std::abs(v.y) < Controller::STICK_RESET_VAL;
  };
  // Both axes of the stick and of the d-pad must be back inside STICK_RESET_VAL before the next
  // step, so holding one while tapping the other moves nothing more.
  if (inside(stick) && inside(dpad)) {
    m_buttonPressed = false;
    return;
  }
  // A push sideways is latched too, though it moves nothing; the selection then waits until it is
  // released.
  if (std::exchange(m_buttonPressed, true)) return;
  Control* from = navigation::Selected();
  if (!from) return;
  // Up wins when the stick and the d-pad disagree. A push with no vertical part would come out as
  // down, which the next line rules out.
  const Side side = stick.y > 0 || dpad.y > 0 ? Side::up : Side::down;
  if (stick.y == 0 && dpad.y == 0) return;
  // Past the rows that the mode hides, but never round in a circle.
  std::vector<Control*> passed{from};
  for (Control* to = from->Neighbour(side); to && std::ranges::find(passed, to) == passed.end();
       to = to->Neighbour(side)) {
    // Select returns false for a row whose object is inactive, and the walk goes on from there:
    // with the second of three rows hidden, down from the first lands on the third.
    if (navigation::Select(to)) return;
    passed.push_back(to);
  }
}

// -- The speed bar

void SpeedGUIControllerInput::Update() {
  if (!IsCurrent(MenuType::SPEED)) return;
  SpeedGameGUI& bar = SpeedGameGUI::instance();
  const int speed = static_cast<int>(bar.gameSpeed());
  // The speed's number serves also as the position on the bar: index 2 selects "controls/button2".
  // The order of GameSpeed and the names of the buttons must therefore agree.
  const auto choose = [&bar, this](int index) {
    bar.ChooseSpeed(static_cast<GameSpeed>(index));
    navigation::SelectChild(object(), "controls/button" + std::to_string(index));
  };

  const bool slower = Controller::GetButton(PadButton::LB), faster = Controller::GetButton(PadButton::RB);
  if (m_bumper.Press(slower || faster)) {
    const int target = speed + (faster ? 1 : -1);
    // At either end of the range the press is spent and the speed stays. With both bumpers held,
    // faster wins.
    if (target >= 0 && target <= static_cast<int>(GameSpeed::FAST_2_00)) choose(target);
  }
  if (m_pause.Press(Controller::GetButton(PadButton::Y)))
    bar.isPaused() ? bar.ButtonPlayClick() : bar.ButtonPauseClick();

  const Vec2 dpad = Controller::DPad();
  // The d-pad comes after the bumpers and sets a fixed speed, so its choice stays if both are
  // pressed in one frame.
  if (!m_dpad.Press(dpad != Vec2(0))) return;
  using enum DPadIcon::DpadButton;
  using enum GameSpeed;
  const struct {
    bool pressed;
    GameSpeed speed;
    DPadIcon::DpadButton button;
  } DIRECTIONS[] = {{dpad.x > 0, DEFAULT, Right},
                    {dpad.x < 0, SLOW_0_25, Left},
                    {dpad.y > 0, SLOW_0_50, Top},
                    {dpad.y < 0, FAST_2_00, Buttom}};
  // The loop does not stop at the first match, so on a diagonal the later entry stays: right and
  // up together choose DEFAULT, then SLOW_0_50.
  for (const auto& direction : DIRECTIONS) {
    if (!direction.pressed) continue;
    choose(static_cast<int>(direction.speed));
    LightDPad(DPadIcon::DpadType::SPEED, direction.button);
  }
}

// -- Screens that B closes

void DamageGUICotrollerInput::Update() {
  if (Current() != MenuType::DAMAGE) return;
  m_exit.Tick();
  // B is left untouched until the guard has passed, so one that is held from before closes the
  // screen at that moment.
  if (m_exit.Passed() && navigation::TakeB()) GUIManager::instance().HideDamageGUI(/*playSound=*/true);
}

void DestroyerStatControllerInput::Start() { navigation::Show(MenuType::DESTROYER_STAT); }

void DestroyerStatControllerInput::Update() {
  if (Current() != MenuType::DESTROYER_STAT || !navigation::TakeB()) return;
  DestroyerModeRecords::instance().DestroyRecordGUI();
  // The speed bar's pad control acts on SPEED alone, so it works again from here.
  navigation::Show(MenuType::SPEED);
}

}  // namespace zorvath
