#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// Lets the player of the hand mode set a placed device off by touching it during play. It goes beside a GridElement.
class TouchSwitch : public Component {
 public:
  // In every frame that a finger is on the device.
  Event<> touched;

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  void Select(bool selected);

  // Follows the pointer while that is over the device.
  Ref<Object> m_mouseIcon;
  bool m_handModeSelected = false;
};

}  // namespace zorvath
