#include "game/gamepad/navigation/screens_input.h"

#include "engine/ui/button.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/gamepad/cursor.h"
#include "game/grid/building_gui.h"
#include "game/grid/weapon_button.h"
#include "game/gui/gui_manager.h"
#include "game/gui/pause/pause_menu.h"
#include "game/gui/rooms/load_room_gui.h"
#include "game/gui/tutorial/tutorial.h"
#include "game/gui/upgrades/upgrades_gui.h"

namespace zorvath {
namespace {

using navigation::IsCurrent;

constexpr float INTO_ROOM = 0.8f;
constexpr const char* TABS[] = {"b_explosives", "b_fireguns", "b_melee", "b_other"};

bool IsBelow(const Control* control, const Object& root) { return control && control->object().IsUnder(root); }

}  // namespace

REGISTER_COMPONENT(LoadRoomControllerInput);
REGISTER_COMPONENT(SaveRoomControllerInput);
REGISTER_COMPONENT(UpgradeGUIControllerInput);
REGISTER_COMPONENT(UpdateCategoriesControllerInput);
REGISTER_COMPONENT(TutorialInputController);

// -- Rooms

// With a finger too, but then only the first time it shows.
void LoadRoomControllerInput::OnActivate() {
  m_move.Set();
  ScreenInput::OnActivate();
  if (!std::exchange(m_started, true) || navigation::UsesGamepad()) SelectFirstRoom();
}

void LoadRoomControllerInput::OnDeactivate() {
  ScreenInput::OnDeactivate();
  m_inRoomInfo = false;
}

void LoadRoomControllerInput::UpdateInput(InputType type) {
  if (type == InputType::GAMEPAD && navigation::Current() == MenuType::LOAD) SelectFirstRoom();
}

void LoadRoomControllerInput::SelectFirstRoom() {
  navigation::Select(Get<LoadRoomGUI>().GetFirstRoomInList());
  m_inRoomInfo = false;
}

// There are no shared rooms, so a room that cannot be loaded offers its delete button.
void LoadRoomControllerInput::SelectRoom() {
  Object& info = Child("panel/room_info");
  if (!navigation::SelectChild(info, "load") || !navigation::Selected()->IsInteractable())
    navigation::SelectChild(info, "delete");
  m_inRoomInfo = true;
}

void LoadRoomControllerInput::DeleteRoom() {
  navigation::ClearSelection();
  m_inRoomInfo = false;
}

void LoadRoomControllerInput::SelectNextRoom() {
  const Control* room = Get<LoadRoomGUI>().GetSelectedRoomInList();
  Control* next = room ? room->Neighbour(Side::down) : nullptr;
  if (!next && room) next = room->Neighbour(Side::up);
  if (!next || !navigation::Select(next)) navigation::ClearSelection();
}

// The left bumper lists the rooms saved here; the right one would list the shared rooms, which this game has not, and
// so only leads back to the top of the list.
void LoadRoomControllerInput::ListStep() {
  auto& screen = Get<LoadRoomGUI>();
  const bool local = Controller::GetButton(PadButton::LB);
  if (!local && !Controller::GetButton(PadButton::RB)) return;
  if (local) screen.ShowLocalRooms();
  screen.HideRoomInfo();
  SelectFirstRoom();
}

void LoadRoomControllerInput::ExitStep() {
  m_exit.Tick();
  if (!m_exit.Reached() || !navigation::TakeB()) return;
  if (m_inRoomInfo) {
    // Back to the room whose buttons these are.
    if (!navigation::Select(Get<LoadRoomGUI>().GetSelectedRoomInList())) SelectFirstRoom();
  } else {
    PauseMenu::instance().HideLoadRoomMenu();
    PauseMenu::instance().SetSelectedElement("load_room");
  }
  m_inRoomInfo = false;
  m_exit.Restart();
}

void LoadRoomControllerInput::DetailsStep() {
  if (!Get<LoadRoomGUI>().isInfoShowing() || m_inRoomInfo || Controller::GetAxis(PadAxis::leftX) <= INTO_ROOM) return;
  // The push that went into the room does not go on to its next button.
  m_move.Set();
  SelectRoom();
}

void LoadRoomControllerInput::Update() {
  if (!IsCurrent(MenuType::LOAD)) return;
  ListStep();
  if (!IsCurrent(MenuType::LOAD)) return;
  const bool inRoom = m_inRoomInfo;
  ExitStep();
  if (!IsCurrent(MenuType::LOAD) || inRoom != m_inRoomInfo) return;
  DetailsStep();
  // Along the list, or between the room's buttons.
  if (inRoom == m_inRoomInfo) navigation::MoveSelection(m_move, Controller::LeftStick(true));
}

void SaveRoomControllerInput::Update() {
  if (!IsCurrent(MenuType::SAVE) || !navigation::TakeB()) return;
  PauseMenu::instance().HideSaveRoomMenu();
  PauseMenu::instance().SetSelectedElement("save_room");
}

// -- Upgrades

void UpgradeGUIControllerInput::OnActivate() {
  ScreenInput::OnActivate();
  m_exit.Restart();
}

int UpgradeGUIControllerInput::OpenTab() const {
  int open = 0;
  for (int i = 0; i < std::ssize(TABS); ++i) {
    if (!Child(std::string("panel/") + TABS[i]).Get<Control>().IsInteractable()) open = i;
  }
  return open;
}

void UpgradeGUIControllerInput::Update() {
  if (!IsCurrent(MenuType::UPGRADE)) return;
  m_exit.Tick();
  if (m_exit.Passed() && navigation::TakeB()) {
    GUIManager::instance().HideUpgradesGUI();
    return navigation::ClearSelection();
  }

  const bool left = Controller::GetButton(PadButton::LB), right = Controller::GetButton(PadButton::RB);
  if (!m_bumper.Press(left || right)) return;
  const int target = OpenTab() + (right ? 1 : -1);
  if (target >= 0 && target < std::ssize(TABS)) Get<UpgradesGUI>().ShowTab(target);
}

// The push that opened the page does not move on it.
void UpdateCategoriesControllerInput::OnActivate() {
  m_move.Set();
  ScreenInput::OnActivate();
  if (navigation::UsesGamepad()) SelectFirstElement();
}

void UpdateCategoriesControllerInput::UpdateInput(InputType type) {
  if (type == InputType::KEYBOARD) {
    m_currentButton = navigation::Selected();
    return navigation::ClearSelection();
  }
  if (!m_currentButton || !navigation::Select(m_currentButton.get())) SelectFirstElement();
}

void UpdateCategoriesControllerInput::SelectFirstElement() {
  if (const auto buttons = object().GetAllBelow<Button>(); !buttons.empty()) navigation::Select(buttons.front());
}

void UpdateCategoriesControllerInput::Update() {
  if (!IsCurrent(MenuType::UPGRADE)) return;
  auto& screen = object().GetAbove<UpgradesGUI>();
  // Only the open tab's page is shown, so the open tab is this page's.
  if (GameMode::GetGameMode() == GameMode::M_LAB_STORY && Controller::GetButton(PadButton::Y)) screen.ShowResetMenu();
  // The move passes over a locked weapon, or it could keep the pad from the upgrade button.
  if (IsBelow(navigation::Selected(), screen.object()))
    navigation::MoveSelection(m_move, Controller::LeftStick(true), navigation::IsInteractable, /*passing=*/true);
}

// -- The tutorial

namespace {

// The steps whose message has the pad's hint, and those of them that have a button of their own for touch.
constexpr const char* PAD_HINTS[] = {"2", "3", "4", "1", "6"};
constexpr const char* TOUCH_BUTTONS[] = {"1", "6"};

}  // namespace

void TutorialInputController::OnCreate() {
  MyInputManager& input = MyInputManager::instance();
  input.OnChangeInput.Subscribe(*this, [this](InputType type) { UpdateInput(type); });
  input.OnChangeMenu.Subscribe(*this, [this](MenuType type) { UpdateMenu(type); });
  ChangeButton();
}

void TutorialInputController::TutorialComplited() {
  if (!MyInputManager::isAvailable()) return;
  MyInputManager::instance().OnChangeInput.Unsubscribe(*this);
  MyInputManager::instance().OnChangeMenu.Unsubscribe(*this);
}

void TutorialInputController::ChangeButton() {
  const bool pad = navigation::UsesGamepad();
  const auto show = [this](const char* step, std::string_view hint, bool active) {
    if (Object* found = object().FindChild(Format("{}/msg/{}", step, hint))) found->SetActive(active);
  };
  for (const char* step : PAD_HINTS) show(step, "buttonA", pad);
  for (const char* step : TOUCH_BUTTONS) show(step, "button", !pad);
}

// The pad's buttons are shown first: a hidden one cannot be selected, and a pad with nothing selected could not go on.
void TutorialInputController::UpdateInput(InputType type) {
  ChangeButton();
  if (type == InputType::GAMEPAD) {
    navigation::ClearSelection();
    SetTutorialStage(m_currentStage);
  }
}

void TutorialInputController::UpdateMenu(MenuType type) {
  if (type == MenuType::TUTORIAL) SetTutorialStage(m_currentStage);
}

// With a finger too: a control that is not shown is not selected.
void TutorialInputController::SetTutorialStage(int stage) {
  if (stage < 0) return;
  m_currentStage = stage;
  using namespace lab_stage;
  const auto dpad = [](DPadIcon::DpadButton button) {
    if (DPadIcon* icon = DPadIcon::TryInstance()) icon->Show(DPadIcon::DpadType::MENUS, button, true);
  };
  switch (stage) {
    case WELCOME: navigation::SelectChild(object(), "1/msg/buttonA"); break;
    case BUY_MINE:
    case PLACE_MINE:
      // The dungeon's palette has a group of its own, and its own mine in it.
      navigation::SelectChild(BuildingGUI::instance().object(),
                              Format("{}/explosives/b_mine", GameMode::IsDungeonMode() ? "medieval" : "lab"));
      break;
    case PRESS_STOP:
      if (ControllerMouse* cursor = ControllerMouse::TryInstance()) cursor->IconShow(false);
      break;
    case OPEN_DAMAGE: dpad(DPadIcon::DpadButton::Left); break;
    case MONEY_AND_WEAPONS: navigation::SelectChild(object(), "6/msg/buttonA"); break;
    case OPEN_UPGRADES: dpad(DPadIcon::DpadButton::Top); break;
    default: break;
  }
}

}  // namespace zorvath
