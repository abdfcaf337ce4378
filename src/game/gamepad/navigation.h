#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/gamepad/controller.h"
#include "game/gamepad/my_input_manager.h"

// What the screens' pad navigation shares. A screen's class acts only while the pad is the device and its screen is in
// front; it moves the selection along the neighbours that the content names.
namespace zorvath::navigation {

bool UsesGamepad();
MenuType Current();
// The pad is the device and this screen is in front.
bool IsCurrent(MenuType screen);
void Show(MenuType screen);

Control* Selected();
void ClearSelection();
// Only a control whose object is active is selected.
bool Select(Control* control);
bool SelectChild(const Object& parent, std::string_view path);

bool IsInteractable(const Control& control);
// Moves the selection to the neighbour that the stick pushes towards, if `accepts` it. True when it moved. With
// `passing`, it goes on past neighbours that it does not accept, as past the locked weapons of a row.
bool MoveSelection(Controller::StickLatch& latch, Vec2 stick,
                   const std::function<bool(const Control&)>& accepts = IsInteractable, bool passing = false);

// The screen moves the selection itself: the arrow keys no longer do, and the neighbours stay as they are.
void TakeOverNavigation(const std::vector<Control*>& controls);

// A screen that has a button marked with the pad's B shows it instead of its touch button while the pad is used.
void ShowExitButtons(Object* controller, Object* touch);

// B closes a screen; the press then does nothing more until it is released.
bool TakeB();

// Counts real seconds, as the interface does, so that it also runs while the game stands still.
class Guard {
 public:
  explicit Guard(float seconds, float elapsed = 0) : m_seconds(seconds), m_elapsed(elapsed) {}
  void Tick() { m_elapsed += Time::FRAME; }
  // Above the guard time, or at least at it.
  bool Passed() const { return m_elapsed > m_seconds; }
  bool Reached() const { return m_elapsed >= m_seconds; }
  void Restart(float elapsed = 0) { m_elapsed = elapsed; }

 private:
  float m_seconds, m_elapsed;
};

// A screen's pad navigation, which hears of the device from the moment its screen shows until it hides.
class ScreenInput : public Component {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

 protected:
  virtual void UpdateInput(InputType) {}
};

}  // namespace zorvath::navigation
