#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Image;
class Text;
class WeaponButton;

// The popup over a weapon button: the weapon's picture, name and price.
class WeaponInfo : public Component, public Single<WeaponInfo> {
 public:
  void Declare(Fields& fields) override;
  void OnDeactivate() override;

  void Show(const WeaponButton& button);
  void Hide();
  bool isHide() const { return !m_popup->IsSwitchedOn(); }
  // Shakes over the button with its price in red, and stays for that even though the finger has lifted.
  void NoMoneyBlink(const WeaponButton& button);

 private:
  Sequence Refuse();

  Ref<Object> m_popup, m_triangle;
  Ref<Image> m_icon;
  Ref<Text> m_name, m_cost;
  // The popup's middle stops here, and its pointer goes on.
  float m_leftmost = -763;
  float m_blinkSeconds = 0.9f, m_shake = 14;
  Color m_costColor, m_noMoneyColor;
  Task m_blink;
};

}  // namespace zorvath
