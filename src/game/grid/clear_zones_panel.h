#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Control;

// The list over the clear button: which part of the room to sell. The grid ignores the pointer while it is open.
class ClearZonesPanel : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override;

  void Show();
  void Hide();

 private:
  // A click beside the panel closes it; one in the column over the clear button, where the panel opens, does not.
  void HideAfterButton();
  // With one of the screen wipe's actions.
  void Clear(int action);

  // The desert has neither walls nor a ceiling.
  std::vector<Ref<Object>> m_indoorButtons;
  Ref<Object> m_rows, m_frame;
  Ref<Control> m_outside, m_clearButton;
  float m_padding = 14;
};

}  // namespace zorvath
