#pragma once

#include "engine/ui/control.h"

namespace zorvath {

class Image;

// Picks a number between `min` and `max` along its width. It moves its `handle` and fills its `fill` image.
// The `onChange` action takes no argument: its receiver asks the slider.
class Slider : public Control {
 public:
  void Declare(Fields& fields) override;
  void Validate() override;
  void OnCreate() override { Show(); }

  float Value() const { return m_value; }
  // Tells the listeners if the value changes, as a drag does.
  void SetValue(float value);
  void SetValueSilently(float value);
  void SetRange(float min, float max);

  Event<float> changed;

 protected:
  void OnDown() override { FollowFinger(); }
  void OnDrag(Vec2) override { FollowFinger(); }
  bool KeepsDrag() const override { return true; }
  bool OnStep(Side side) override;
  // Closer round the track than the box that the finger takes.
  void PaintBehind(Painter& painter) const override;

 private:
  void FollowFinger();
  void Show();

  float m_value = 0, m_min = 0, m_max = 1;
  float m_step = 0;    // values snap to multiples of this, if it is set
  float m_margin = 0;  // between each end of the box and the end of the handle's travel
  Ref<Object> m_handle;
  Ref<Image> m_fill;
  Action m_onChange;
};

}  // namespace zorvath
