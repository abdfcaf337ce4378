#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// The small bar on a placed weapon that shows its ammunition or charge. It shortens the sprite of its child "bar".
class SimpleProgressor : public Component {
 public:
  static constexpr Color MY_GREEN{0, 1, 0.298f, 1};
  // While an ammunition bonus applies.
  static constexpr Color MY_RED{1, 0.91f, 0.25f, 1};

  // A bar with a maximum of 0 is empty.
  void SetVals(int curr, int max);
  void SetActive(bool on) { object().SetActive(on); }
  void SetBarColorMoreAmmo();
  void SetGreenBarColor();

  void Declare(Fields& fields) override;

 private:
  Ref<Object> m_bar;
};

}  // namespace zorvath
