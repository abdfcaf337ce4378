/*
 * Lets a gamepad work the main menu, the pause menu and the pages over them: authors, options, the
 * pad's button page and the reset question. The menu columns, the authors' page and the options
 * check that they are in front before they read B or the stick, so one press acts on one level.
 * They share a single selection through the navigation functions, so a page that closes has to
 * clear it or hand it on.
 */
#include "game/gamepad/navigation/menu_input.h"

#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/user_interface.h"
#include "game/core/localization.h"
#include "game/gui/main_menu/main_menu_gui.h"
#include "game/gui/pause/options_panel.h"
#include "game/gui/pause/pause_menu.h"

namespace zorvath {
namespace {

// For this long after the pause menu opens its Update does nothing, so the press that came with
// the opening cannot close it again.
constexpr float PAUSE_B_GUARD = 0.1f;
constexpr float SLIDER_WAIT = 0.1f;
constexpr float MARK_SPACE = 60;

// Neither menu's buttons take the stick while a page lies over them.
bool IsPageOpen(const OptionsPanel& options) { return options.isOptionShow(); }

// The main menu wins if it exists. Otherwise the pause menu has to exist, as its instance is asked
// for without a test.
OptionsPanel& MenuOptions() {
  if (MainMenuGUI* menu = MainMenuGUI::TryInstance()) return menu->options();
  return PauseMenu::instance().options();
}

void SelectInMenu(std::string_view button) {
  if (MainMenuGUI* menu = MainMenuGUI::TryInstance()) return menu->SetSelectedElement(button);
  PauseMenu::instance().SetSelectedElement(button);
}

bool IsBelow(const Control* control, const Object& root) { return control && control->object().IsUnder(root); }

}  // namespace

REGISTER_COMPONENT(MainMenuControolerInput);
REGISTER_COMPONENT(AuthorControllerInput);
REGISTER_COMPONENT(OptionsControllerInput);
REGISTER_COMPONENT(ControllerOptionControllerInput);
REGISTER_COMPONENT(ControllerSettingTranslator);
REGISTER_COMPONENT(SliderControllerInput);
REGISTER_COMPONENT(ResetProgressControllerInput);

// -- The menus' buttons

void MainMenuControolerInput::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_type); }

void MainMenuControolerInput::Start() {
  if (MyInputManager::isAvailable()) {
    MyInputManager::instance().OnChangeMenu.Subscribe(*this, [this](MenuType type) { UpdateMenu(type); });
    // This menu may already be the current one when it starts, so the selection is brought in line
    // here without waiting for a change.
    if (navigation::Current() == m_type) UpdateInput(MyInputManager::instance().currentInput());
  }
  TakeOverNavigation();
}

void MainMenuControolerInput::TakeOverNavigation() {
  std::vector<Control*> buttons;
  // Direct children alone make up the column; a control deeper down is not linked.
  for (Object* child : object().Children()) {
    if (auto* button = child->TryGet<Control>()) buttons.push_back(button);
  }
  navigation::TakeOverNavigation(buttons);
}

void MainMenuControolerInput::UpdateInput(InputType type) {
  if (!MyInputManager::isAvailable() || navigation::Current() != m_type) return;
  if (type == InputType::KEYBOARD) return navigation::ClearSelection();
  navigation::SelectChild(object(), "play");
}

// A menu that opens under the pad starts on its first button.
void MainMenuControolerInput::UpdateMenu(MenuType type) {
  if (type != m_type) return;
  m_offset = PAUSE_B_GUARD;
  // The pause menu links its buttons again as it opens.
  TakeOverNavigation();
  // A selection already below this object is kept, so coming back to the menu does not jump to
  // "play".
  if (navigation::UsesGamepad() && !IsBelow(navigation::Selected(), object()))
    navigation::SelectChild(object(), "play");
}

// The authors' page can lie over the main menu only, while the pause menu must itself be showing
// as well.
bool MainMenuControolerInput::IsOpen() const {
  if (m_type == MenuType::PAUSE) return PauseMenu::instance().isShowing() && !IsPageOpen(MenuOptions());
  const MainMenuGUI& menu = MainMenuGUI::instance();
  return !menu.isAuthorShow() && !IsPageOpen(menu.options());
}

void MainMenuControolerInput::Update() {
  if (!navigation::IsCurrent(m_type) || !IsOpen()) return;
  if (m_type == MenuType::PAUSE) {
    // The wait holds back the stick too, not just B.
    if (m_offset > 0) {
      m_offset -= Time::FRAME;
      return;
    }
    if (navigation::TakeB()) {
      navigation::ClearSelection();
      return PauseMenu::instance().Hide();
    }
  }
  const Control* from = navigation::Selected();
  if (!IsBelow(from, object())) return;
  const Vec2 stick = Controller::LeftStick(true);
  // From "option" a push with any part to the right is dropped, a diagonal one included: a stick
  // read as (0.2, -0.9) moves nothing.
  if (from->object().Name() == "option" && stick.x > 0) return;
  // "sandbox" and "desert" can be reached even while they are not interactable; other buttons
  // cannot.
  navigation::MoveSelection(m_move, stick, [](const Control& to) {
    return navigation::IsInteractable(to) || to.object().Name() == "sandbox" || to.object().Name() == "desert";
  });
}

void AuthorControllerInput::Update() {
  MainMenuGUI& menu = MainMenuGUI::instance();
  if (!menu.isAuthorShow() || !navigation::TakeB()) return;
  menu.AutorsShow(false);
  navigation::SelectChild(object(), "back");
}

// -- Options

void OptionsControllerInput::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_opener); }

void OptionsControllerInput::Start() { navigation::TakeOverNavigation(object().GetAllBelow<Control>()); }

void OptionsControllerInput::Update() {
  OptionsPanel& options = Get<OptionsPanel>();
  // While the pad's button page lies over the options, B belongs to that page, so this returns
  // before reading it.
  if (!options.isOptionShow() || options.isControllerShow()) return;
  if (navigation::TakeB()) {
    options.ShowOptions(false);
    return SelectInMenu(m_opener);
  }
  if (!navigation::UsesGamepad()) return;
  // The pad starts on the first option, once the panel has come in.
  if (!IsBelow(navigation::Selected(), object())) {
    navigation::SelectChild(object(), "panel/general_row/allSound");
    // With the latch set, a stick that is already pushed does not leave the first option in the
    // next frame.
    return m_move.Set();
  }
  navigation::MoveSelection(m_move, Controller::LeftStick(false));
}

// -- What the pad does

void ControllerOptionControllerInput::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_lines, m_history, m_lb, m_rb);
}

void ControllerOptionControllerInput::OnCreate() {
  Localization::OnChangeLang.Subscribe(*this, [this] { m_needUpdate = true; });
  ShowPage(0);
}

void ControllerOptionControllerInput::OnActivate() {
  navigation::ClearSelection();
  m_needUpdate = true;
}

// The page must be an index of CATEGORY_NAMES, 0 to 2; Update checks this before it calls. Lines
// are found by category name and tabs by the index as text, so the child objects' names must match
// both.
void ControllerOptionControllerInput::ShowPage(int page) {
  for (int i = 0; i < std::ssize(CATEGORY_NAMES); ++i) {
    m_lines->Child(CATEGORY_NAMES[i]).SetActive(i == page);
    m_history->Child(std::to_string(i)).SetActive(i == page);
  }
  m_currentCategoriesIndex = page;
  m_needUpdate = true;
}

void ControllerOptionControllerInput::Update() {
  m_exit.Tick();
  if (m_exit.Passed() && navigation::TakeB()) return MenuOptions().HideController();

  const bool left = Controller::GetButton(PadButton::LB), right = Controller::GetButton(PadButton::RB);
  if (!m_bumper.Press(left || right)) return;
  // The right bumper wins if both are held. There is no wrapping: left on page 0 gives -1 and
  // right on page 2 gives 3, and both are ignored.
  const int target = m_currentCategoriesIndex + (right ? 1 : -1);
  if (target >= 0 && target < std::ssize(CATEGORY_NAMES)) ShowPage(target);
}

void ControllerOptionControllerInput::AfterUpdate() {
  // The exchange clears the flag, so several changes in one frame place the marks once. A page
  // turn, a language change and an activation each set it.
  if (std::exchange(m_needUpdate, false)) PlaceMarks();
}

// The bumpers' marks stand either side of the open page's tab.
void ControllerOptionControllerInput::PlaceMarks() {
  const Object& tab = m_history->Child(std::to_string(m_currentCategoriesIndex));
  // Half the tab's width plus the gap: a tab 200 wide puts the marks 160 either side of its
  // position.
  const float reach = tab.Get<Widget>().Size().x * 0.5f + MARK_SPACE;
  m_lb->SetLocalPosition(tab.LocalPosition() - Vec2(reach, 0));
  m_rb->SetLocalPosition(tab.LocalPosition() + Vec2(reach, 0));
}

void ControllerSettingTranslator::OnCreate() {
  Localization::OnChangeLang.Subscribe(*this, [this] { UpdateText(); });
  UpdateText();
}

void ControllerSettingTranslator::UpdateText() {
  for (Text* text : object().GetAllBelow<Text>()) {
    const std::string& name = text->object().Name();
    // Texts with these names are separators, not keys, and keep what they show.
    if (name == "-" || name == "/" || name == "...") continue;
    text->SetText(ToUpper(Localization::GetText(name == "back" ? "t_back" : name)));
  }
}

// -- Controls

void SliderControllerInput::Update() {
  auto& slider = Get<Slider>();
  // The d-pad is read again when the wait ends, so the direction held then decides the step, and a
  // press let go before that changes nothing.
  if (m_waiting) {
    m_waited += Time::FRAME;
    if (m_waited < SLIDER_WAIT) return;
    m_waiting = false;
    // The slider steps by a tenth of its range, as it does for the arrow keys.
    const float dpad = Controller::GetAxis(PadAxis::dpadX);
    if (slider.IsSelected() && dpad != 0) UserInterface::instance().MoveSelection(dpad > 0 ? Side::right : Side::left);
    return;
  }
  // Only a full push, exactly 1 or -1, starts a wait.
  if (!navigation::UsesGamepad() || !slider.IsSelected() || std::abs(Controller::GetAxis(PadAxis::dpadX)) != 1) return;
  m_waiting = true;
  m_waited = 0;
}

void ResetProgressControllerInput::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_func); }

void ResetProgressControllerInput::Show() {
  if (navigation::UsesGamepad()) navigation::SelectChild(object(), "panel/no");
}

void ResetProgressControllerInput::Update() {
  // B is read before the device is checked, so it answers without a pad in use; the stick needs
  // one.
  if (navigation::TakeB()) return m_func.Invoke(object());
  if (navigation::UsesGamepad() && IsBelow(navigation::Selected(), object()))
    navigation::MoveSelection(m_move, Controller::LeftStick(true));
}

}  // namespace zorvath
