#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/widget.h"

namespace zorvath {

// The root of an interface: 1920 x 1080 pixels round the middle of the screen, as large as fits, wherever the camera
// is and however far it zooms. It draws the widgets under it in the order of the tree. Its object keeps to the same
// place in the world, so sprites and particles under it line up with the widgets.
class Canvas : public Drawable {
 public:
  static constexpr Vec2 SIZE{1920, 1080};

  Canvas();

  // Between canvas pixels, screen pixels and the main camera's world.
  static Vec2 FromScreen(Vec2 screenPoint);
  static Vec2 ToScreen(Vec2 canvasPoint);
  static Vec2 FromWorld(Vec2 worldPoint);

  // Carries the points of an object under this canvas to canvas pixels.
  Affine FrameOf(const Object& object) const;
  // The foremost that stops the pointer there.
  Widget* WidgetAt(Vec2 canvasPoint) const;
  // False when the widget is switched off, faded out or shrunk to nothing, or its middle is outside a mask.
  bool Shows(const Widget& widget) const;

  void OnCreate() override;
  void AfterUpdate() override;
  void Draw(Batch& batch) const override;
};

}  // namespace zorvath
