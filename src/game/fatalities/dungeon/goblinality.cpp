/*
 * Makes the goblin grow and rage while the trunk rises, and then bursts the trunk in slow motion.
 * SetUp finds the goblin on the weapon and moves it to the scene's layer; Run lifts and breaks the
 * body, with Enrage running beside it. The burst does not depend on the goblin, so the scene plays
 * to its end without one.
 */
#include "engine/render/sprite.h"
#include "game/fatalities/dungeon/scene_throws.h"
#include "game/fatalities/fatality_scene.h"
#include "game/weapons/dungeon/goblin/goblin.h"

namespace zorvath {
namespace {

constexpr float TARGET_SCALE = 2, GROWTH_SPEED = 2;
// The killer is drawn over the splinters and the sap of the burst, and under the title.
constexpr int IN_FRONT_OF_SPLINTERS = 40;

// The goblin cannon's scene: the goblin that bit last swells with fury, and the trunk bursts at the sight.
class Goblinality : public FatalityScene {
 public:
  void SetUp(Object* weapon) override {
    for (const auto& part : ragdoll().allPart()) {
      for (Goblin* biter : part->object().GetAllBelow<Goblin>()) biter->object().SetLayerOfSubtree(object().GetLayer());
    }
    m_goblin = weapon ? weapon->TryGet<Goblin>() : nullptr;
    if (!m_goblin) return;
    m_goblin->RestartDisappearing();
    m_goblin->PlayHAHA();
    weapon->SetLayerOfSubtree(object().GetLayer());
    // Adding the same amount to every sprite keeps their order among themselves.
    for (Sprite* sprite : weapon->GetAllBelow<Sprite>())
      sprite->SetSorting("FX", sprite->Order() + IN_FRONT_OF_SPLINTERS);
  }

 private:
  Sequence Run() override {
    ragdoll().SetGravityScale2(0, false);
    // The small upward push is added before the scaling, so even a trunk at rest gets a velocity
    // of (0, 3).
    for (RagdollPart* part : Trunk())
      part->rigidbody().SetVelocity((part->rigidbody().Velocity() + Vec2(0, 0.3f)) * 10.f);
    Launch(Enrage());
    co_await Seconds(0.5f);

    ragdoll().BreakApart();
    ScatterTrunk(0.5f);
    co_await SlowMotion(0.25f, 1);
    ragdoll().SetGravityScale2(1, false);
    co_await Seconds(2);
    Conclude();
  }

  Sequence Enrage() {
    std::vector<Ref<Sprite>> fury;
    if (m_goblin) {
      m_goblin->object().ForSubtree([&fury](Object& piece) {
        if (piece.Name() != "fatalitySprite") return;
        piece.SetActive(true);
        fury.emplace_back(piece.Get<Sprite>());
      });
    }
    // Has no end of its own: it runs for as long as the reference holds, and not at all when SetUp
    // found no goblin. The sprites are tested one by one because they may go before the goblin
    // does.
    while (m_goblin) {
      Object& goblin = m_goblin->object();
      goblin.SetLocalScale(scene_throws::GrownScale(goblin.LocalScale(), TARGET_SCALE, GROWTH_SPEED * Time::Delta()));
      for (const Ref<Sprite>& sprite : fury) {
        if (sprite) sprite->SetAlpha(std::min(sprite->Alpha() + Time::Delta(), 1.f));
      }
      co_await NextFrame();
    }
  }

  Ref<Goblin> m_goblin;
};

}  // namespace

REGISTER_COMPONENT(Goblinality);

}  // namespace zorvath
