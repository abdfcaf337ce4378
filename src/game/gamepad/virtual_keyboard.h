#pragma once

#include "engine/scene/component.h"
#include "game/gamepad/navigation.h"

namespace zorvath {

class TextField;

// A board of keys that the pad types with, into the text field of the screen it lies on. It shows, with a fade, while
// the pad is the device and its screen is in front.
class VirtualKeyboard : public Component, public Single<VirtualKeyboard> {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

  bool isCaps() const { return m_isCaps; }
  void SetCaps(bool caps);
  Event<bool> OnChangeCaps;

  void Show(bool show, bool fast);
  void Print(std::string_view text);
  void BackSpace();
  void Submit();
  void SetAlpha(float alpha);

 private:
  void UpdateInput(InputType type);
  bool IsOnItsScreen() const;
  // Up and down lead to the key nearest across, in the next row.
  void ChangeNavigation();

  MenuType m_screen = MenuType::SAVE;
  Ref<TextField> m_inputField;
  // What shows and hides; the component stays to listen.
  Ref<Object> m_board, m_firstKey, m_lift;
  Vec2 m_liftBy{0, 0};
  // What ENTER does: the screen's own submission.
  Action m_onEnter;
  bool m_isCaps = false;
  bool m_isShowing = false, m_isHiding = false;
  float m_currentAlpha = 0;
  float m_fadeSpeed = 0.05f;
  Controller::StickLatch m_move;
};

// One key of the keyboard.
class VirtualKeyboardKey : public Component {
 public:
  enum class SpecialKey { NOT_SPECIAL, CAPS, BACKSPACE, ENTER, SPACE };

  void Declare(Fields& fields) override;
  void OnCreate() override;

  void ChangeCaps(bool caps);
  void ButtonClick();

 private:
  SpecialKey m_keyType = SpecialKey::NOT_SPECIAL;
  std::string m_mainChar, m_capsChar;
};

}  // namespace zorvath
