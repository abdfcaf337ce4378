// Small components that content attaches, and that no code needs to name.

#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"

namespace zorvath {
namespace {

// Fades a sprite with its parent's.
class SetAlphaAsParentAlpha : public Component {
 public:
  void Update() override { Get<Sprite>().SetAlpha(Child("..").Get<Sprite>().Alpha()); }
};

// Puts a trail in its place in the drawing order.
class RandererLayer : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_layer, m_orderInLayer); }
  void Start() override { Get<Trail>().SetSorting(m_layer, m_orderInLayer); }

 private:
  SortingLayer m_layer = "Weapons1Back";
  int m_orderInLayer = 0;
};

// Gives each copy of a template one of several looks.
class RandomSpriteSwaper : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, sprites); }
  void Start() override { Get<Sprite>().SetImage(Random::Pick(sprites)); }

 private:
  std::vector<SpriteImage> sprites;
};

// Writes the game's version into the Text beside it.
class GameVersion : public Component {
 public:
  static constexpr const char* GAME_VERSION = "3.3.2";

  void Start() override { Get<Text>().SetText(GAME_VERSION); }
};

// Fits a panel to the touch interface: drops its desktop part, and shows its dungeon dress in the dungeon.
class CleanupUI : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_mobile, m_pc); }

  void OnCreate() override {
    if (m_pc) m_pc->Destroy();
    Object* dress = m_mobile ? m_mobile->FindChild("dungeon_bg") : nullptr;
    if (dress && GameMode::IsDungeonMode()) dress->SetActive(true);
  }

 private:
  Ref<Object> m_mobile, m_pc;
};

}  // namespace

REGISTER_COMPONENT(SetAlphaAsParentAlpha);
REGISTER_COMPONENT(RandererLayer);
REGISTER_COMPONENT(RandomSpriteSwaper);
REGISTER_COMPONENT(GameVersion);
REGISTER_COMPONENT(CleanupUI);

}  // namespace zorvath
