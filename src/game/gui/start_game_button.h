#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// On the start and stop buttons: switches their decoration, the child "medieval_fx", while a screen covers the room.
class StartGameButton : public Component {
 public:
  // A button without a decoration ignores this.
  void SetFXVisibility(bool visible);
};

}  // namespace zorvath
