/*
 * Opens and closes a list of clearing choices, keeping the placement grid and the input menu in
 * step with it. Show and Hide are a pair, and both the click beside the list and the choice itself
 * close it through Hide.
 */
#include "game/grid/clear_zones_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "game/core/clear_screen.h"
#include "game/core/game_mode.h"
#include "game/core/sound/ui_sounds.h"
#include "game/gamepad/my_input_manager.h"
#include "game/grid/grid_selection.h"
#include "game/grid/placement_grid.h"

namespace zorvath {

REGISTER_COMPONENT(ClearZonesPanel);

void ClearZonesPanel::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_indoorButtons, m_rows, m_frame, m_outside, m_clearButton, m_padding);
  DECLARE_ACTIONS(fields, &ClearZonesPanel::Clear, &ClearZonesPanel::Hide, &ClearZonesPanel::HideAfterButton);
}

void ClearZonesPanel::OnCreate() {
  for (const Ref<Object>& button : m_indoorButtons) button->SetActive(!GameMode::IsDesertMode());
  auto& rows = m_rows->Get<Layout>();
  rows.Arrange();
  // The padding counts on both sides, so 14 makes the frame 28 larger each way than the arranged
  // rows.
  m_frame->Get<Image>().SetSize(rows.Size() + 2 * m_padding);
}

void ClearZonesPanel::Show() {
  object().SetActive(true);
  UISounds::PlayGuiButton();
  PlacementGrid::instance().IgnoreSelection();
  MyInputManager::instance().ChangeMenu(MenuType::CLEAR_ZONE);
}

void ClearZonesPanel::Hide() {
  // A panel that is already closed must not release the grid's selection or switch the menu again.
  if (!object().IsSwitchedOn()) return;
  object().SetActive(false);
  PlacementGrid::instance().StopIgnoreSelection();
  MyInputManager::instance().ChangeMenu(MenuType::INGAME);
}

void ClearZonesPanel::HideAfterButton() {
  const Canvas& canvas = m_clearButton->GetCanvas();
  // The press goes from the outside control's frame to the canvas, then into the clear button's
  // own frame, where Box can be compared with it.
  const Vec2 canvasPoint = canvas.FrameOf(m_outside->object()).Point(m_outside->PressPoint());
  const Vec2 point = canvas.FrameOf(m_clearButton->object()).Inverse().Point(canvasPoint);
  const Rect box = m_clearButton->Box();
  // The column has no upper limit: a press at any height above the button's top keeps the panel
  // open.
  if (point.x > box.min.x && point.x < box.max.x && point.y > box.max.y) return;
  Hide();
}

void ClearZonesPanel::Clear(int action) {
  Hide();
  PlacementGrid::instance().gamepadSelection().ResetSelectedWeapon();
  ClearScreen::instance().Clear(action);
}

}  // namespace zorvath
