/*
 * Shows an on-screen keyboard while its own screen is current and a gamepad is in use, and fades
 * it in and out. Changes of device or menu go through UpdateInput, which either calls Show or
 * starts a fade that Update carries on. Keys find the panel through its single instance, print
 * into its input field, and follow its caps state through OnChangeCaps.
 */
#include "game/gamepad/virtual_keyboard.h"

#include <limits>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/widget.h"

namespace zorvath {
namespace {

constexpr float BACK_OPACITY = 0.2f;

}  // namespace

REGISTER_COMPONENT(VirtualKeyboard);
REGISTER_COMPONENT(VirtualKeyboardKey);

void VirtualKeyboard::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_screen, m_board, m_inputField, m_firstKey, m_lift, m_liftBy, m_fadeSpeed, m_onEnter);
}

void VirtualKeyboard::OnCreate() {
  MyInputManager::instance().OnChangeInput.Subscribe(*this, [this](InputType type) { UpdateInput(type); });
  MyInputManager::instance().OnChangeMenu.Subscribe(
      *this, [this](MenuType) { UpdateInput(MyInputManager::instance().currentInput()); });
  // The keys are linked before Show, which may select the first of them.
  ChangeNavigation();
  Show(IsOnItsScreen() && navigation::UsesGamepad(), true);
}

// The parent's switch is tested rather than the keyboard's own, and without a parent the answer is
// no.
bool VirtualKeyboard::IsOnItsScreen() const {
  return navigation::Current() == m_screen && object().Parent() && object().Parent()->IsSwitchedOn();
}

void VirtualKeyboard::UpdateInput(InputType type) {
  if (!IsOnItsScreen()) {
    // Off its screen the keyboard goes at once, with no fade.
    if (m_board->IsActive()) Show(false, true);
    return;
  }
  if (type == InputType::GAMEPAD) return Show(true, false);
  // Only the direction of the fade changes here, so one that is cut short turns back from the
  // opacity it has reached.
  m_isShowing = false;
  m_isHiding = true;
}

void VirtualKeyboard::Show(bool show, bool fast) {
  // What is lifted comes down only when the board is finally hidden, not when the fade out begins.
  if (m_lift) m_lift->SetLocalPosition(show ? m_liftBy : Vec2(0, 0));
  if (!show) {
    m_board->SetActive(false);
    m_isShowing = m_isHiding = false;
    SetAlpha(m_currentAlpha = 0);
    return;
  }
  m_board->SetActive(true);
  // A slow showing leaves the opacity as it is, and Update raises it from there.
  m_isShowing = !fast;
  m_isHiding = false;
  if (fast) SetAlpha(m_currentAlpha = 1);
  navigation::Select(m_firstKey ? m_firstKey->TryGet<Control>() : nullptr);
}

void VirtualKeyboard::SetCaps(bool caps) {
  m_isCaps = caps;
  OnChangeCaps.Fire(caps);
}

void VirtualKeyboard::Print(std::string_view text) { m_inputField->Type(text); }

void VirtualKeyboard::BackSpace() { m_inputField->Backspace(); }

void VirtualKeyboard::Submit() { m_onEnter.Invoke(object()); }

// A backdrop named "back" stays faint.
void VirtualKeyboard::SetAlpha(float alpha) {
  m_board->Get<Group>().SetOpacity(alpha);
  for (Image* image : m_board->GetAllBelow<Image>()) {
    if (image->object().Name() != "back") continue;
    Color color = image->GetColor();
    // The image's alpha makes up for the group's opacity, so that their product never passes
    // BACK_OPACITY: at 1 it is 0.2, at 0.5 it is 0.4, and at 0.1 it is 1. Zero is kept out of the
    // division.
    color.a = alpha > 0 ? std::min(alpha, BACK_OPACITY) / alpha : 0;
    image->SetColor(color);
  }
}

void VirtualKeyboard::Update() {
  if (m_isShowing) {
    // The speed is a step per frame, not per second: 0.25 takes four frames from nothing to full.
    m_currentAlpha = std::min(m_currentAlpha + m_fadeSpeed, 1.f);
    m_isShowing = m_currentAlpha < 1;
    SetAlpha(m_currentAlpha);
  } else if (m_isHiding) {
    m_currentAlpha = std::max(m_currentAlpha - m_fadeSpeed, 0.f);
    SetAlpha(m_currentAlpha);
    if (m_currentAlpha <= 0) Show(false, true);
  }
  if (navigation::Current() != m_screen || !navigation::UsesGamepad()) return;
  const Control* selected = navigation::Selected();
  if (selected && selected->object().IsUnder(*m_board)) navigation::MoveSelection(m_move, Controller::LeftStick(true));
}

// Links each key to the nearest one on each side, measured in the board's own space. A side with
// no key ahead gets null.
void VirtualKeyboard::ChangeNavigation() {
  std::vector<Control*> keys = m_board->GetAllBelow<Control>();
  const auto place = [this](const Control* key) { return m_board->ToLocal(key->object().Position()); };
  for (Control* key : keys) {
    const Vec2 at = place(key);
    for (const Side side : {Side::up, Side::down, Side::left, Side::right}) {
      const bool across = side == Side::left || side == Side::right;
      Control* best = nullptr;
      float nearest = std::numeric_limits<float>::max();
      for (Control* other : keys) {
        const Vec2 to = place(other) - at;
        const float along = across ? to.x : to.y;
        const float aside = across ? std::abs(to.y) : std::abs(to.x);
        const bool ahead = (side == Side::right || side == Side::up) ? along > 1 : along < -1;
        // Left and right stay in the row: a key more than 1 unit higher or lower does not count.
        if (other == key || !ahead || (across && aside > 1)) continue;
        // Going up or down, distance weighs four times as much as sideways offset, so the next row
        // usually wins: 50 up and 30 aside scores 230, while 100 straight up scores 400.
        const float distance = std::abs(along) * (across ? 1 : 4) + aside;
        if (distance < nearest) std::tie(best, nearest) = std::pair(other, distance);
      }
      key->SetNeighbour(side, best);
    }
  }
  navigation::TakeOverNavigation(keys);
}

void VirtualKeyboardKey::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_keyType, m_mainChar, m_capsChar); }

void VirtualKeyboardKey::OnCreate() {
  Get<Control>().clicked.Subscribe(*this, [this] { ButtonClick(); });
  if (VirtualKeyboard* panel = VirtualKeyboard::TryInstance()) {
    panel->OnChangeCaps.Subscribe(*this, [this](bool caps) { ChangeCaps(caps); });
    // Caps may already be on when a key is created, so it does not wait for the next change.
    ChangeCaps(panel->isCaps());
  }
}

void VirtualKeyboardKey::ChangeCaps(bool caps) {
  const std::string& shown = caps ? m_capsChar : m_mainChar;
  // A key with no character for this case keeps its present label.
  if (!shown.empty()) Child("Text").Get<Text>().SetText(shown);
}

void VirtualKeyboardKey::ButtonClick() {
  VirtualKeyboard* panel = VirtualKeyboard::TryInstance();
  if (!panel) return;
  switch (m_keyType) {
    case SpecialKey::NOT_SPECIAL: return panel->Print(panel->isCaps() ? m_capsChar : m_mainChar);
    // Caps is a toggle that printing does not reset.
    case SpecialKey::CAPS: return panel->SetCaps(!panel->isCaps());
    case SpecialKey::BACKSPACE: return panel->BackSpace();
    case SpecialKey::ENTER: return panel->Submit();
    case SpecialKey::SPACE: return panel->Print(" ");
  }
}

}  // namespace zorvath
