#pragma once

#include <vector>

#include "engine/core/single.h"
#include "engine/ui/control.h"

namespace zorvath {

struct Touch;

// Whether a finger could press a control now, and if not, why.
enum class Reach { reachable, hidden, disabled, covered, offScreen };

// Hands the player's input to the controls of every canvas, and keeps the selected control.
class UserInterface : public Single<UserInterface> {
 public:
  // The engine calls this once a frame, straight after the input.
  void Update();

  // The foremost widget that stops the pointer at a screen point: a control, or an image with `blocks: true`.
  Widget* WidgetAt(Vec2 screenPoint) const;
  // Whether the pointer was over such a widget as this frame began, before a click could close it.
  bool IsPointerOverControl() const { return m_pointerOverControl; }

  // The screen point at the middle of a control, and whether a press there would reach it.
  Vec2 ScreenPointOf(const Control& control) const;
  Reach ReachOf(const Control& control) const;

  // Null when there is none, or it is no longer live. The arrow keys move the selection, and Enter clicks it.
  Control* Selected() const;
  void Select(Control* control) { m_selected = control; }
  // To the neighbour on that side, if it can be used. A slider takes left and right for itself.
  void MoveSelection(Side side);

 private:
  friend class Canvas;

  struct Grip {
    int finger;
    Ref<Control> control;
    Vec2 start;
  };

  void Hover(Control* control);
  void BeginGrip(const Touch& touch);
  void MoveGrip(Grip& grip, const Touch& touch);
  void EndGrip(const Grip& grip, const Touch& touch);
  void ReadKeys();

  std::vector<Ref<Canvas>> m_canvases;
  std::vector<Grip> m_grips;
  Ref<Control> m_hovered, m_selected;
  bool m_pointerOverControl = false;
};

}  // namespace zorvath
