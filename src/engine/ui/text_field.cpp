/*
 * Edits a line of UTF-8 text from the keyboard while the field is selected and interactable.
 * Typing and deleting both build a whole new string and hand it to SetText, which filters it,
 * refreshes the label and tells the listeners.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace zorvath {
namespace {

constexpr int BLINK_FRAMES = 15;
constexpr int FRAMES_BEFORE_REPEAT = 12;
constexpr float CARET_GAP = 5;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }
// The cast matters where char is signed: bytes above 0x7f would be negative and pass for control
// characters.
bool IsControlCharacter(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; }

}  // namespace

REGISTER_COMPONENT(TextField);

void TextField::Declare(Fields& fields) {
  Control::Declare(fields);
  fields.Add("text", m_text);
  fields.Add("maxLength", m_maxLength);
  fields.Add("label", m_label);
  fields.Add("placeholder", m_placeholder);
  fields.Add("caret", m_caret);
  fields.Add("onChange", m_onChange);
  fields.Add("onSubmit", m_onSubmit);
}

void TextField::Validate() {
  Control::Validate();
  m_onChange.Validate(object());
  m_onSubmit.Validate(object());
}

void TextField::Update() {
  const bool editing = IsSelected() && IsInteractable();
  if (editing) {
    const Input& input = Input::instance();
    if (!input.Typed().empty()) Type(input.Typed());
    m_backspaceFrames = input.Held(Key::backspace) ? m_backspaceFrames + 1 : 0;
    // Deletes on the first frame of a hold, then on every frame from the 13th.
    if (m_backspaceFrames == 1 || m_backspaceFrames > FRAMES_BEFORE_REPEAT) Backspace();
    if (input.Pressed(Key::enter)) m_onSubmit.Invoke(object());
  }
  if (!m_caret) return;
  // On for 15 frames and off for 15; Show restarts the count, so the caret is visible right after
  // a change.
  m_caret->SetActive(editing && m_blinkFrames++ / BLINK_FRAMES % 2 == 0);
  if (editing) m_caret->SetLocalPosition(m_label->Box().Centre() + m_label->Shaped().caret + Vec2(CARET_GAP, 0));
}

void TextField::SetText(std::string_view text) {
  std::string kept;
  int length = 0;
  for (char byte : text) {
    if (IsControlCharacter(byte)) continue;
    // Counts first bytes only, so a character beyond the limit is dropped whole and never split.
    if (!ContinuesCharacter(byte) && ++length > m_maxLength) break;
    kept += byte;
  }
  if (kept == m_text) return;
  m_text = std::move(kept);
  Show();
  m_onChange.Invoke(object());
  changed.Fire(m_text);
}

void TextField::Backspace() {
  std::size_t length = m_text.size();
  // Steps back to the last character's first byte: "aé" has 3 bytes, and length goes 3, 2, 1,
  // which leaves "a". Empty text stays empty.
  while (length > 0 && ContinuesCharacter(m_text[--length])) {
  }
  SetText(m_text.substr(0, length));
}

void TextField::Show() {
  m_label->SetText(m_text);
  if (m_placeholder) m_placeholder->SetActive(m_text.empty());
  m_blinkFrames = 0;
}

}  // namespace zorvath
