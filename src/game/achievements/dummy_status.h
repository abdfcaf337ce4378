#pragma once

#include <optional>

#include "engine/core/math.h"

namespace zorvath {

// What the achievements ask about the dummy, so that their rules need not know the game's hubs.
struct DummyStatus {
  // Empty while there is no dummy.
  static std::optional<DummyStatus> Current();

  Vec2 position{};
  bool onHook = false;
  bool onStake = false;
  bool onRocket = false;
  bool onBlock = false;
  bool inBlackhole = false;
};

}  // namespace zorvath
