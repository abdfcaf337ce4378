#include "game/grid/grid_pointer.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/user_interface.h"
#include "game/core/game.h"
#include "game/core/sound/ui_sounds.h"
#include "game/gamepad/cursor.h"
#include "game/gamepad/my_input_manager.h"
#include "game/grid/placement_grid.h"

namespace zorvath {
namespace {

constexpr float PIXEL = 1 / PIXELS_PER_UNIT;
constexpr float CLICK_DELAY_NORMAL = 0.02f;
// How far past the floor or ceiling line the finger must go to leave the room.
constexpr float ROOM_MARGIN = 10 * PIXEL;
constexpr float AXIS_LOCK_DISTANCE_SQUARED = 3 * PIXEL * PIXEL;
// Per frame at full stick: freely or along a line, away from a line, and on a side of the block.
constexpr float PAD_SPEED = 8 * PIXEL;
constexpr float PAD_SPEED_ACROSS = 5 * PIXEL;
constexpr float PAD_SPEED_ON_BLOCK = 2.5f * PIXEL;

bool UsesGamepad() { return MyInputManager::instance().currentInput() == InputType::GAMEPAD; }

bool IsOnInterface() { return !UsesGamepad() && UserInterface::instance().IsPointerOverControl(); }

bool IsOnScreen(MenuType screen) { return MyInputManager::instance().currentMenu() == screen; }

Vec2 PadSpeed(Placement placement) {
  if (IsBlockSide(placement)) return Vec2(PAD_SPEED_ON_BLOCK);
  if (placement == PLACEMENT_FLOOR || placement == PLACEMENT_CEILING) return {PAD_SPEED, PAD_SPEED_ACROSS};
  if (placement == PLACEMENT_L_WALL || placement == PLACEMENT_R_WALL) return {PAD_SPEED_ACROSS, PAD_SPEED};
  return Vec2(PAD_SPEED);
}

}  // namespace

REGISTER_COMPONENT(GridPointer);

Vec2 GridPointer::WorldPointer() const {
  return UsesGamepad() ? m_padCursor : Camera::Main().ScreenToWorld(Input::instance().Pointer());
}

void GridPointer::Update() {
  auto& grid = Get<PlacementGrid>();
  const Input& input = Input::instance();
  m_clickDelay += Time::STEP;
  if (!input.Held(PadButton::A)) m_padLatched = false;
  if (input.MousePressed() || input.Pressed(PadButton::A)) m_pressWasAnswered = false;
  if (input.MousePressed()) m_pressOnInterface = IsOnInterface();
  NoticeNewWeapon(grid);
  if (Game::state() != GameState::build || grid.ignoreSelection()) return;

  if (m_held && UsesGamepad()) SteerPadCursor(*m_held);
  const Vec2 pointer = WorldPointer();
  if (m_held) {
    Drag(grid, pointer);
  } else {
    PointAtRoom(grid, pointer);
  }
}

void GridPointer::NoticeNewWeapon(PlacementGrid& grid) {
  if (m_held == grid.currElement()) return;
  m_held = grid.currElement();
  m_canDeleteCurrObjNow = false;
  m_axisLock = AxisLock::none;
  m_padLatched = Input::instance().Held(PadButton::A);
  m_carriedFromPanel = m_held && Input::instance().MouseHeld() && m_pressOnInterface && !grid.IsMovingExistingObject();
  ShowPrompts();
}

// A drops the weapon in hand.
void GridPointer::ShowPrompts() const {
  ControllerIcons::TryHide(ControllerIcons::Place::top);
  ControllerIcons::TryHide(ControllerIcons::Place::bottom);
  if (m_held && UsesGamepad()) ControllerIcons::ShowHandPrompt(m_held->object(), m_held->Size());
}

void GridPointer::PointAtRoom(PlacementGrid& grid, Vec2 pointer) {
  if (Distance(pointer, m_lastHover) > PIXEL) {
    grid.Hover(grid.ElementAt(pointer));
    m_lastHover = pointer;
  }

  const Input& input = Input::instance();
  const bool picks =
      UsesGamepad() ? IsOnScreen(MenuType::SELECTING_WEAPONS) && input.Pressed(PadButton::A) : input.MousePressed();
  GridElement* target = IsOnInterface() ? nullptr : grid.ElementAt(pointer);
  if (target && picks && TakeClick()) {
    grid.PickUp(*target);
    m_lastDrag = m_padCursor = pointer;
    if (ControllerMouse* cursor = ControllerMouse::TryInstance()) cursor->IconShow(false);
  } else if (target && input.MousePressed(1) && TakeClick()) {
    grid.DeleteObject(target->object());
  }
}

void GridPointer::Drag(PlacementGrid& grid, Vec2 pointer) {
  pointer = ApplyAxisLock(pointer, *m_held);
  const bool above = pointer.y > Game::GAME_AREA.max.y + ROOM_MARGIN;
  const bool inRoom = !above && pointer.y >= Game::GAME_AREA.min.y - ROOM_MARGIN;
  if (inRoom) {
    m_canDeleteCurrObjNow = m_held->GetWeaponType() != SAW_PATH_NODE_PLACER;
  } else if (m_canDeleteCurrObjNow) {
    grid.TrySellSelectedWeapon();
    return;
  }
  if (above) return;

  grid.MoveCurrObject(pointer);
  DropOrSell(grid, inRoom && !IsOnInterface(), pointer);
}

void GridPointer::SteerPadCursor(const GridElement& held) {
  if (!IsOnScreen(MenuType::INGAME) && !IsOnScreen(MenuType::SELECTING_WEAPONS) && !IsOnScreen(MenuType::TUTORIAL))
    return;
  const Vec2 stick{Input::instance().Axis(PadAxis::leftX), Input::instance().Axis(PadAxis::leftY)};
  m_padCursor = Game::GAME_AREA.Clamp(m_padCursor + stick * PadSpeed(held.GetMyPlacement()));
}

// Shift keeps a weapon that is not mounted on the row or column that it first moves along.
Vec2 GridPointer::ApplyAxisLock(Vec2 pointer, const GridElement& held) {
  const bool free = held.GetMyPlacement() == PLACEMENT_NONE || held.GetMyPlacement() == PLACEMENT_CENTER;
  const Vec2 move = pointer - m_lastDrag;
  if (!free || !Input::instance().Held(Key::shift)) {
    m_axisLock = AxisLock::none;
  } else if (m_axisLock == AxisLock::none && LengthSquared(move) > AXIS_LOCK_DISTANCE_SQUARED) {
    m_axisLock = std::abs(move.x) > std::abs(move.y) ? AxisLock::keepY : AxisLock::keepX;
  }

  if (m_axisLock == AxisLock::keepX) return {m_lastDrag.x, pointer.y};
  if (m_axisLock == AxisLock::keepY) return {pointer.x, m_lastDrag.y};
  m_lastDrag = pointer;
  return pointer;
}

// A click acts on the weapon in hand only where it lies under the pointer, or anywhere while Shift is held. The pad
// points at the weapon itself.
void GridPointer::DropOrSell(PlacementGrid& grid, bool inRoom, Vec2 pointer) {
  const Input& input = Input::instance();
  const bool onHeld = UsesGamepad() || input.Held(Key::shift) || m_held->Bounds().Contains(pointer);
  if (input.MousePressed(1) && TakeClick() && onHeld) {
    grid.TrySellSelectedWeapon();
    return;
  }
  if (m_carriedFromPanel) {
    if (inRoom && input.MouseReleased()) TryDrop(grid, true);
    m_carriedFromPanel = input.MouseHeld();
    return;
  }
  if (!inRoom) return;

  const bool padPresses = input.Held(PadButton::A) && !m_padLatched;
  if (!grid.IsMovingExistingObject()) {
    if ((input.MouseHeld() || padPresses) && TakeClick() && onHeld) TryDrop(grid, true);
  } else if (input.MousePressed() || padPresses) {
    if (onHeld) TryDrop(grid, true);
  } else if (!input.MouseHeld() && !UsesGamepad() && onHeld && (input.MouseReleased() || m_held->CanBePlaced())) {
    TryDrop(grid, false);
  }
}

void GridPointer::TryDrop(PlacementGrid& grid, bool handNext) {
  if (m_held->CanBePlaced()) {
    // The pad's cursor waits on the weapon just dropped, to pick it up again.
    if (ControllerMouse* cursor = ControllerMouse::TryInstance()) {
      cursor->SetPosition(m_held->Centre());
      if (grid.IsMovingExistingObject()) cursor->IconShow(true);
    }
    grid.DropCurrObject(handNext);
    // The next weapon of a row comes from the same stroke: it keeps the axis lock and the pad's button.
    m_held = grid.currElement();
    m_canDeleteCurrObjNow = false;
    ShowPrompts();
  } else if (!m_pressWasAnswered) {
    UISounds::NoPlaceWeapon();
  }
  m_pressWasAnswered = true;
}

// Accepts at most every other frame, unless Shift or a gamepad is used.
bool GridPointer::TakeClick() {
  const bool fast = Input::instance().Held(Key::shift) || UsesGamepad();
  if (!fast && m_clickDelay <= CLICK_DELAY_NORMAL) return false;
  m_clickDelay = 0;
  return true;
}

}  // namespace zorvath
