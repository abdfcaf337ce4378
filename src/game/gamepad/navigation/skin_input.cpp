/*
 * Drives the skin menu from the gamepad. Show and Hide bracket the time in which it listens for a
 * change of device, while Update polls the pad as long as the skin screen is the current one.
 * Update handles B first, then the bumpers, A and the stick, so a tab opened in a frame is already
 * the one the stick moves in.
 */
#include "game/gamepad/navigation/skin_input.h"

#include "game/gui/skins/skin_menu.h"

namespace zorvath {
namespace {

// The order matters: Update takes index 1 for the helmets and 0 for the skins.
const char* const TABS[] = {"menu/panel/holder/skins", "menu/panel/holder/helmets"};

}  // namespace

REGISTER_COMPONENT(SkinMenuControllerInput);

// The push of the d-pad that opened the menu does not move on it.
void SkinMenuControllerInput::Show() {
  m_move.Set();
  MyInputManager::instance().OnChangeInput.Subscribe(*this, [this](InputType type) { UpdateInput(type); });
  SetExitButton();
  ChangeNavigation();
}

void SkinMenuControllerInput::Hide() {
  // This also runs on destruction, when the input manager may already be gone.
  if (MyInputManager::isAvailable()) MyInputManager::instance().OnChangeInput.Unsubscribe(*this);
}

void SkinMenuControllerInput::UpdateInput(InputType type) {
  if (type == InputType::GAMEPAD) Get<SkinMenu>().ShowSelectedItem();
  SetExitButton();
}

void SkinMenuControllerInput::SetExitButton() {
  Object& bar = Child("menu/panel/bot");
  navigation::ShowExitButtons(&bar.Child("okController"), &bar.Child("ok"));
}

void SkinMenuControllerInput::ChangeNavigation() {
  for (const char* tab : TABS) navigation::TakeOverNavigation(Child(tab).GetAllBelow<Control>());
}

void SkinMenuControllerInput::Update() {
  if (!navigation::IsCurrent(MenuType::SKIN)) return;
  SkinMenu& menu = Get<SkinMenu>();
  m_exitOffset -= Time::FRAME;
  // The countdown starts at EXIT_SECONDS and is set back after each close, so B has to wait that
  // long on the skin screen.
  if (m_exitOffset < 0 && navigation::TakeB()) {
    m_exitOffset = EXIT_SECONDS;
    return menu.SelectHelmet();
  }

  // The left bumper wins.
  const bool helmets = Controller::GetButton(PadButton::LB), skins = Controller::GetButton(PadButton::RB);
  if (m_bumper.Press(helmets || skins)) {
    menu.PointerExitCategories();
    menu.PointerEnterCategories(helmets ? "helmets" : "skins");
    helmets ? menu.ShowHelmets() : menu.ShowSkins();
    // The links of both tabs are taken over again after a switch, as they were in Show.
    ChangeNavigation();
  }

  m_chooseItemOffsetCurrent += Time::FRAME;
  // The timer keeps growing while A is up, so a later press picks at once; holding A then repeats
  // after each PICK_SECONDS.
  if (m_chooseItemOffsetCurrent >= PICK_SECONDS && Controller::GetButton(PadButton::A)) {
    m_chooseItemOffsetCurrent = 0;
    menu.ClickItem();
  }

  // Among the items of the open tab; the item that the pad is on is the one that A picks.
  const Object& tab = Child(TABS[menu.HelmetsShown() ? 1 : 0]);
  const auto onTab = [&tab](const Control& to) { return navigation::IsInteractable(to) && to.object().IsUnder(tab); };
  // The menu is told of the new item only when the selection has moved.
  if (navigation::MoveSelection(m_move, Controller::LeftStick(true), onTab))
    menu.PointAt(navigation::Selected()->object());
}

}  // namespace zorvath
