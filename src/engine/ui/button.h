#pragma once

#include "engine/render/sprite_image.h"
#include "engine/ui/control.h"

namespace zorvath {

// A control that stands on a lip, swells under the pointer and sinks when pressed, with all that is on it. The lip is
// the Image beside it, darkened and `depth` pixels lower. While the button is not interactable, that image shows the
// `disabledImage` and everything takes the `disabledTint`; while it is selected its frame stands on the lip.
class Button : public Control {
 public:
  void Declare(Fields& fields) override;
  void OnFieldsChanged() override;
  void OnCreate() override { OnFieldsChanged(); }
  void Update() override;
  void OnDeactivate() override;
  void Decorate(CanvasState& state) const override;
  void PaintBehind(Painter& painter) const override;

  void SetDisabledImage(SpriteImage image);

 private:
  float m_depth = 8;
  Color m_disabledTint{0.62f, 0.64f, 0.72f, 1};
  SpriteImage m_disabledImage;
  // From 0 to 1.
  float m_sunk = 0, m_swollen = 0;
};

// A button that is on or off, and shows its `mark` object while on.
class Toggle : public Button {
 public:
  void Declare(Fields& fields) override;
  void OnFieldsChanged() override;

  bool IsOn() const { return m_on; }
  // Only a click calls `onClick` and fires `clicked`.
  void SetOn(bool on);

 protected:
  void OnClick() override { SetOn(!m_on); }

 private:
  bool m_on = false;
  Ref<Object> m_mark;
};

}  // namespace zorvath
