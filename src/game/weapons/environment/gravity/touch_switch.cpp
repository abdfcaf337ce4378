/*
 * Looks in each frame for the pointer over the device, and fires touched while it is pressed
 * there. Outside hand mode play, Update deselects, which also hides an icon left showing. Select
 * acts on changes alone, so calling it every frame is cheap.
 */
#include "game/weapons/environment/gravity/touch_switch.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/user_interface.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/grid/grid_element.h"

namespace zorvath {

REGISTER_COMPONENT(TouchSwitch);

void TouchSwitch::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_mouseIcon); }

void TouchSwitch::Update() {
  if (!GameMode::IsHandMode() || Game::state() != GameState::play) return Select(false);
  const Input& input = Input::instance();
  const bool down = !input.Touches().empty();
  // A mouse can point without pressing, but a touch screen has a pointer only during a touch.
  const bool pointing = (down || !input.IsTouchScreen()) && !UserInterface::instance().IsPointerOverControl();
  const Vec2 point = Camera::Main().ScreenToWorld(input.Pointer());

  Select(pointing && Get<GridElement>().Bounds().Contains(point));
  if (!m_handModeSelected) return;
  m_mouseIcon->SetPosition(point);
  if (down) touched.Fire();
}

void TouchSwitch::Select(bool selected) {
  if (std::exchange(m_handModeSelected, selected) == selected) return;
  m_mouseIcon->SetActive(selected);
  if (selected) {
    Get<GridElement>().ShowSelection();
  } else {
    Get<GridElement>().HideSelection();
  }
}

}  // namespace zorvath
