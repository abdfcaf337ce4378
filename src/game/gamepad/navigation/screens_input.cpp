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

void LoadRoomControllerInput::OnActivate() {
  m_move.Set();
  ScreenInput::OnActivate();
  SelectFirstRoom();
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

void LoadRoomControllerInput::SelectRoom() {
  Object& info = Child("panel/room_info");
  if (!navigation::SelectChild(info, "load") || !navigation::Selected()->IsInteractable())
    navigation::SelectChild(info, "delete");
  m_inRoomInfo = true;
}

void LoadRoomControllerInput::Update() {
  if (!IsCurrent(MenuType::LOAD)) return;
  auto& screen = Get<LoadRoomGUI>();
  // The left bumper lists the rooms saved here; the right one would list the shared rooms, which this game has not,
  // and so only leads back to the top of the list.
  const bool local = Controller::GetButton(PadButton::LB);
  if (local || Controller::GetButton(PadButton::RB)) {
    if (local) screen.ShowLocalRooms();
    screen.HideRoomInfo();
    SelectFirstRoom();
  }

  m_exit.Tick();
  if (m_exit.Passed() && navigation::TakeB()) {
    m_exit.Restart();
    if (m_inRoomInfo) {
      m_inRoomInfo = false;
      // Back to the room whose buttons these are.
      if (!navigation::Select(screen.GetSelectedRoomInList())) SelectFirstRoom();
      return;
    }
    PauseMenu::instance().HideLoadRoomMenu();
    return PauseMenu::instance().SetSelectedElement("load_room");
  }

  if (!m_inRoomInfo && screen.isInfoShowing() && Controller::GetAxis(PadAxis::leftX) > INTO_ROOM) {
    // The push that went into the room does not go on to its next button.
    m_move.Set();
    return SelectRoom();
  }
  // Along the list, or between the room's buttons.
  navigation::MoveSelection(m_move, Controller::LeftStick(true));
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
  const Object& screen = object().GetAbove<UpgradesGUI>().object();
  if (GameMode::GetGameMode() == 1 && Controller::GetButton(PadButton::Y)) {
    screen.Child("panel/reset").Get<Control>().Click();
    return;
  }
  if (IsBelow(navigation::Selected(), screen))
    navigation::MoveSelection(m_move, Controller::LeftStick(true), navigation::IsInteractable, /*passing=*/true);
}

// -- The tutorial

void TutorialInputController::OnActivate() {
  ScreenInput::OnActivate();
  MyInputManager::instance().OnChangeMenu.Subscribe(*this, [this](MenuType type) { UpdateMenu(type); });
  SetTutorialStage(GameSave::GetTutorialProgress());
}

void TutorialInputController::OnDeactivate() {
  ScreenInput::OnDeactivate();
  if (MyInputManager::isAvailable()) MyInputManager::instance().OnChangeMenu.Unsubscribe(*this);
}

// The steps show the pad's button for what they ask: on their own button, or beside what they point at.
void TutorialInputController::ChangeButton() {
  const bool pad = navigation::UsesGamepad();
  for (Object* step : object().Children()) {
    for (const char* path : {"buttonA", "Button/buttonA"}) {
      if (Object* hint = step->FindChild(path)) hint->SetActive(pad);
    }
  }
}

void TutorialInputController::UpdateInput(InputType type) {
  if (type == InputType::GAMEPAD) {
    navigation::ClearSelection();
    SetTutorialStage(m_currentStage);
  }
  ChangeButton();
}

void TutorialInputController::UpdateMenu(MenuType type) {
  if (type == MenuType::TUTORIAL) SetTutorialStage(GameSave::GetTutorialProgress());
}

void TutorialInputController::SetTutorialStage(int stage) {
  if (stage < 0) return;
  m_currentStage = stage;
  ChangeButton();
  if (!navigation::UsesGamepad()) return;
  using namespace lab_stage;
  const auto dpad = [](DPadIcon::DpadButton button) {
    if (DPadIcon* icon = DPadIcon::TryInstance()) icon->Show(DPadIcon::DpadType::MENUS, button, true);
  };
  switch (stage) {
    case WELCOME: navigation::SelectChild(object(), "1/Button"); break;
    case BUY_MINE:
    case PLACE_MINE:
      if (const auto buttons =
              BuildingGUI::instance().TabCount() > 0 ? BuildingGUI::instance().Buttons() : std::vector<WeaponButton*>{};
          !buttons.empty())
        navigation::Select(&buttons.front()->Get<Control>());
      break;
    case PRESS_STOP:
      if (ControllerMouse* cursor = ControllerMouse::TryInstance()) cursor->IconShow(false);
      break;
    case OPEN_DAMAGE: dpad(DPadIcon::DpadButton::Left); break;
    case MONEY_AND_WEAPONS: navigation::SelectChild(object(), "6/Button"); break;
    case OPEN_UPGRADES: dpad(DPadIcon::DpadButton::Top); break;
    default: break;
  }
}

}  // namespace zorvath
