#pragma once

#include <string>

#include "engine/ui/control.h"

namespace zorvath {

class Text;

// One line that the player types. It takes the keyboard while it is selected, which a press makes it, and shows its
// text in `label`, a blinking `caret` after that, and the `placeholder` while it is empty.
class TextField : public Control {
 public:
  void Declare(Fields& fields) override;
  void Validate() override;
  void OnCreate() override { Show(); }
  void Update() override;

  const std::string& GetText() const { return m_text; }
  // Drops control characters and whatever is beyond `maxLength`, and tells the listeners of a change.
  void SetText(std::string_view text);
  void Type(std::string_view text) { SetText(m_text + std::string(text)); }
  void Backspace();

  Event<const std::string&> changed;

 protected:
  void OnDown() override { Select(); }

 private:
  void Show();

  std::string m_text;
  int m_maxLength = 24;  // in characters
  Ref<Text> m_label;
  Ref<Object> m_placeholder, m_caret;
  Action m_onChange, m_onSubmit;
  int m_blinkFrames = 0;
  int m_backspaceFrames = 0;
};

}  // namespace zorvath
