#include "engine/scene/component.h"
#include "game/core/game_mode.h"

namespace zorvath {
namespace {

// Switches its object off for good in the modes that have no use for it.
template <bool (*IS_UNWANTED)()>
class HideIf : public Component {
 public:
  void Start() override {
    if (IS_UNWANTED()) object().SetActive(false);
  }
};

using HideIfDestroerMode = HideIf<GameMode::IsDesertMode>;
using HideIfInSandbox = HideIf<GameMode::GetInSandbox>;

}  // namespace

REGISTER_COMPONENT(HideIfDestroerMode);
REGISTER_COMPONENT(HideIfInSandbox);

}  // namespace zorvath
