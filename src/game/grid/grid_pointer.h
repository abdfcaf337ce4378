#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class GridElement;
class PlacementGrid;

// Turns a finger, the mouse or the gamepad into building: hovering, picking up, dragging, dropping and selling.
//
// A new weapon drops on the first green spot while the button is held and the next one follows, so that a stroke paints
// a row. One that was picked up, or carried into the room by the finger that took it from its button, drops when the
// finger lifts. Dragging either onto a bar of the interface sells it.
class GridPointer : public Component, public Single<GridPointer> {
 public:
  void Update() override;

  // Where the finger, the mouse or the gamepad points, in the world.
  Vec2 WorldPointer() const;
  // Where the gamepad points, in the world. It carries the weapon in hand, and stays where that was dropped.
  Vec2 PadCursor() const { return m_padCursor; }
  void SetPadCursor(Vec2 point) { m_padCursor = point; }

 private:
  enum class AxisLock { none, keepX, keepY };

  void NoticeNewWeapon(PlacementGrid& grid);
  void ShowPrompts() const;
  void PointAtRoom(PlacementGrid& grid, Vec2 pointer);
  void Drag(PlacementGrid& grid, Vec2 pointer);
  void SteerPadCursor(const GridElement& held);
  Vec2 ApplyAxisLock(Vec2 pointer, const GridElement& held);
  void DropOrSell(PlacementGrid& grid, bool inRoom, Vec2 pointer);
  void TryDrop(PlacementGrid& grid, bool handNext);
  bool TakeClick();

  Ref<GridElement> m_held;
  Vec2 m_lastHover{}, m_lastDrag{}, m_padCursor{0, -1};
  AxisLock m_axisLock = AxisLock::none;
  float m_clickDelay = 0;
  // A weapon is bought on the bar, so it is only sold there once it has been in the room.
  bool m_canDeleteCurrObjNow = false;
  // The press that is still held has dropped a weapon or been refused, and is not refused aloud again.
  bool m_pressWasAnswered = false;
  // The pad's button is still held from choosing the weapon.
  bool m_padLatched = false;
  // The finger that took the weapon from its button still holds it.
  bool m_carriedFromPanel = false;
  // The press that is held began on the interface.
  bool m_pressOnInterface = false;
};

}  // namespace zorvath
