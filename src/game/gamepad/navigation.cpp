/*
 * Helpers that the pad's screens share. They read the device and the screen in front from
 * MyInputManager, and they change the selection that UserInterface holds. A move along the
 * neighbours ends in Select, which turns down a control on an inactive object and scrolls an
 * accepted one into view. ScreenInput passes the device to UpdateInput once as its screen
 * activates, then at each change until it deactivates.
 */
#include "game/gamepad/navigation.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/user_interface.h"

namespace zorvath::navigation {

bool UsesGamepad() {
  return MyInputManager::isAvailable() && MyInputManager::instance().currentInput() == InputType::GAMEPAD;
}

MenuType Current() { return MyInputManager::instance().currentMenu(); }

bool IsCurrent(MenuType screen) { return UsesGamepad() && Current() == screen; }

void Show(MenuType screen) { MyInputManager::instance().ChangeMenu(screen); }

Control* Selected() { return UserInterface::instance().Selected(); }

void ClearSelection() { UserInterface::instance().Select(nullptr); }

bool Select(Control* control) {
  if (!control || !control->object().IsActive()) return false;
  UserInterface::instance().Select(control);
  if (auto* view = control->object().TryGetAbove<ScrollView>()) view->Reveal(control->object());
  return true;
}

bool SelectChild(const Object& parent, std::string_view path) {
  const Object* child = parent.FindChild(path);
  return child && Select(child->TryGet<Control>());
}

bool IsInteractable(const Control& control) { return control.IsLive() && control.IsInteractable(); }

bool MoveSelection(Controller::StickLatch& latch, Vec2 stick, const std::function<bool(const Control&)>& accepts,
                   bool passing) {
  const std::optional<Side> side = latch.Push(stick);
  Control* from = Selected();
  if (!side || !from) return false;
  // Neighbours may form a ring. With `passing`, a ring of three controls of which none is accepted
  // ends when the walk comes back to the first, instead of going round for ever.
  std::vector<const Control*> passed{from};
  for (Control* to = from->Neighbour(*side); to && std::ranges::find(passed, to) == passed.end();
       to = to->Neighbour(*side)) {
    if (accepts(*to) && Select(to)) {
      latch.Set();
      return true;
    }
    if (!passing) return false;
    passed.push_back(to);
  }
  return false;
}

void TakeOverNavigation(const std::vector<Control*>& controls) {
  for (Control* control : controls) control->SetNavigation(false);
}

void ShowExitButtons(Object* controller, Object* touch) {
  const bool pad = UsesGamepad();
  if (controller) controller->SetActive(pad);
  if (touch) touch->SetActive(!pad);
}

bool TakeB() {
  if (!Controller::GetButton(PadButton::B)) return false;
  Controller::Consume(PadButton::B);
  return true;
}

void ScreenInput::OnActivate() {
  MyInputManager::instance().OnChangeInput.Subscribe(*this, [this](InputType type) { UpdateInput(type); });
  // The event fires on a change alone, so the device already in use has to be passed by hand.
  UpdateInput(MyInputManager::instance().currentInput());
}

void ScreenInput::OnDeactivate() {
  if (MyInputManager::isAvailable()) MyInputManager::instance().OnChangeInput.Unsubscribe(*this);
}

}  // namespace zorvath::navigation
