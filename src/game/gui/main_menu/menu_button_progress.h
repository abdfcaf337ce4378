#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Control;
class Image;
class Text;

// A mode's card in the main menu: its bar, its padlock, and the reset button that comes out under the pointer.
class MenuButtonProgress : public Component {
 public:
  void Declare(Fields& fields) override;
  void Update() override;

  void SetProgress(int val, int max);
  // A distance, cut to a tenth of a metre.
  void SetFProgress(float val, float max);
  // A locked card cannot be pressed, has a faint bar, and says what opens it.
  void SetOpen(bool open);

 private:
  void Show(std::string text, float share);

  Ref<Image> m_bar;
  Ref<Text> m_text;
  Ref<Control> m_clearProgress;
  Ref<Object> m_lock;
};

}  // namespace zorvath
