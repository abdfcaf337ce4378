#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// The list over the clear button: which part of the room to sell. The grid ignores the pointer while it is open.
class ClearZonesPanel : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override;

  void Show();
  void Hide();

 private:
  // With one of the screen wipe's actions.
  void Clear(int action);

  // The desert has neither walls nor a ceiling.
  std::vector<Ref<Object>> m_indoorButtons;
  Ref<Object> m_rows, m_frame;
  float m_padding = 14;
};

}  // namespace zorvath
