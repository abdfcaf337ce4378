// Components with which content varies a piece of the interface by mode.

#include "engine/ui/image.h"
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

bool IsNotDesert() { return !GameMode::IsDesertMode(); }

using ShowOnlyInDesert = HideIf<IsNotDesert>;
using HideIfDestroerMode = HideIf<GameMode::IsDesertMode>;
using HideIfInSandbox = HideIf<GameMode::GetInSandbox>;

// Gives the image beside it the look of the dungeon or the desert.
class ModeImage : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_dungeon, m_desert); }

  void OnCreate() override {
    if (GameMode::IsDungeonMode()) Get<Image>().SetImage(m_dungeon);
    if (GameMode::IsDesertMode()) Get<Image>().SetImage(m_desert);
  }

 private:
  SpriteImage m_dungeon, m_desert;
};

}  // namespace

REGISTER_COMPONENT(ModeImage);
REGISTER_COMPONENT(ShowOnlyInDesert);
REGISTER_COMPONENT(HideIfDestroerMode);
REGISTER_COMPONENT(HideIfInSandbox);

}  // namespace zorvath
