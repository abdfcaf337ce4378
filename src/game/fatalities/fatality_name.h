#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// The announcer. The line for weapon n is the sound recipe ANNOUNCER_n.
class FatalityName : public Component, public Single<FatalityName> {
 public:
  static void PlayFatalityName(int weaponType);
};

}  // namespace zorvath
