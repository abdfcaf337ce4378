#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace zorvath {

class Canvas;
struct Painter;

// What an object inherits from those above it on a canvas.
struct CanvasState {
  Affine toCanvas;
  Color tint;
  std::optional<Rect> clip;  // in canvas pixels
  bool takesPointer = true;

  // Narrows the clip to a box of the current frame.
  void ClipTo(const Rect& box);
  bool Hides(Vec2 canvasPoint) const { return clip && !clip->Contains(canvasPoint); }
};

// A component that takes part in a canvas: it has a box, and may paint, stop the pointer or change how its children
// are shown. Its object is an ordinary one somewhere under a Canvas, where a unit is a canvas pixel and y is up.
// Children are painted over their parent, and later siblings over earlier ones.
class Widget : public Component {
 public:
  void Declare(Fields& fields) override;

  // In the object's own frame. Without a size, a control or a mask takes the box of the image or text beside it.
  Rect Box() const;
  Vec2 Size() const { return Box().Size(); }
  void SetSize(Vec2 size) { m_size = size; }
  // The box of the object's first widget that has one, or an empty one.
  static Rect BoxOf(const Object& object);

  Canvas& GetCanvas() const;

  virtual bool StopsPointer() const { return false; }
  // Changes the state of this object and all under it, for painting and for the pointer alike.
  virtual void Restrict(CanvasState&) const {}
  // The same for painting only, so that a button does not slip from under the finger that presses it.
  virtual void Decorate(CanvasState&) const {}
  // PaintBehind runs for all of an object's widgets before Paint does for any.
  virtual void PaintBehind(Painter&) const {}
  virtual void Paint(Painter&) const {}

 protected:
  bool HasSize() const { return m_size != Vec2(0, 0); }
  virtual std::optional<Rect> OwnBox() const;

  Vec2 m_size{0, 0};
  // Where the object's origin lies in the box: [0, 0] is the bottom left corner and [1, 1] the top right.
  Vec2 m_pivot{0.5f, 0.5f};
};

// Shows only what lies inside its box, and keeps the pointer from the rest.
class Mask : public Widget {
 public:
  void Restrict(CanvasState& state) const override;
};

// Fades or disarms everything under it. A group that has faded out takes no pointer.
class Group : public Widget {
 public:
  void Declare(Fields& fields) override;
  void Restrict(CanvasState& state) const override;

  float Opacity() const { return m_opacity; }
  void SetOpacity(float opacity) { m_opacity = opacity; }
  void SetTakesPointer(bool takes) { m_takesPointer = takes; }
  // Painted over the rest of the canvas and outside every mask, as an open list is.
  bool IsOnTop() const { return m_onTop; }

 private:
  float m_opacity = 1;
  bool m_takesPointer = true;
  bool m_onTop = false;
};

// Keeps the active children in a grid, left to right and then down, and takes the size of that grid.
// `columns: 1` makes a column, and the default of 0 a single row.
class Layout : public Widget {
 public:
  void Declare(Fields& fields) override;
  void OnActivate() override { Arrange(); }
  void AfterUpdate() override { Arrange(); }

  void Arrange();

 private:
  Vec2 m_cell{100, 100};
  int m_columns = 0;
};

}  // namespace zorvath
