#pragma once

#include <array>

#include "engine/render/sprite_image.h"
#include "engine/ui/widget.h"

namespace zorvath {

enum class Side { up, down, left, right };

// A box that answers the pointer, and can be the selected one for keys and pads, wearing its `focusImage` round it
// while it is. On its own it is an invisible touch
// area. Each event calls its action (`onEnter`, `onExit`, `onDown`, `onDrag`, `onUp`, `onClick`), and on a touch
// screen a press counts as hovering. Controls run on real time, so they work while the game is paused.
class Control : public Widget {
 public:
  void Declare(Fields& fields) override;
  void Validate() override;
  void OnDeactivate() override;
  bool StopsPointer() const override { return true; }

  // One that is not interactable still stops the pointer and reports enter and exit, but nothing else.
  bool IsInteractable() const { return m_interactable; }
  void SetInteractable(bool interactable);
  bool IsHovered() const { return m_hovered; }
  bool IsPressed() const { return m_pressed && m_interactable; }
  // Where the finger that holds this control is, or last was, in the object's own frame.
  Vec2 PressPoint() const { return m_pressPoint; }

  bool IsSelected() const;
  void Select();
  // Content names the neighbours `up`, `down`, `left` and `right`.
  Control* Neighbour(Side side) const { return m_neighbours[static_cast<std::size_t>(side)].get(); }
  void SetNeighbour(Side side, Control* neighbour) { m_neighbours[static_cast<std::size_t>(side)] = neighbour; }
  // Switched off, the arrow keys no longer move the selection away from it: a screen that moves it along the
  // neighbours itself does so. A slider still takes left and right.
  bool Navigates() const { return m_navigates; }
  void SetNavigation(bool on) { m_navigates = on; }

  // Does what a press and release do, if the control is live and interactable.
  void Click();
  // Fires after the `onClick` action.
  Event<> clicked;

 protected:
  virtual void OnDown() {}
  virtual void OnDrag(Vec2 /*delta*/) {}
  virtual void OnClick() {}
  // Otherwise a drag that starts here goes to the scroll view above.
  virtual bool KeepsDrag() const { return static_cast<bool>(m_onDrag); }
  // A direction key while selected. True keeps the selection from moving.
  virtual bool OnStep(Side) { return false; }
  // The `focusImage` round `box`, while selected.
  void PaintFocus(Painter& painter, const Rect& box) const;

 private:
  friend class UserInterface;

  void SetHovered(bool hovered);
  void Press(Vec2 canvasPoint);
  void Drag(Vec2 canvasPoint);
  void Release();
  Vec2 FromCanvas(Vec2 canvasPoint) const;

  Action m_onEnter, m_onExit, m_onDown, m_onDrag, m_onUp, m_onClick;
  std::array<Ref<Control>, 4> m_neighbours;
  SpriteImage m_focusImage;
  Vec2 m_pressPoint{0, 0};
  bool m_interactable = true;
  bool m_navigates = true;
  bool m_hovered = false;
  bool m_pressed = false;
};

}  // namespace zorvath
