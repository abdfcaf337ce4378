/*
 * Run plays the scene as one timed sequence and waits for CreateMines and ExplodeMines in turn,
 * while Uncover and the delayed CreateText run beside it. The two mine steps share m_arrMines,
 * filled by the first and walked by the second in order of spawning. LiftTrunk slows the game to a
 * quarter during the blasts, and Run sets the speed back to 1 after them.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float BOX_Y = 4, HATCH_ABOVE_BOX = 0.7f;
constexpr float UNCOVERING_PER_FRAME = 0.1f;
constexpr Vec2 LIFT{0.1f, 0.2f};

// The grenade launcher's scene: a crate empties its grenades over the trunk, and then goes to its own grave.
class Grenadality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_animator, m_blackFront, m_grave, m_mine, m_explosion, m_mineCount);
  }

 private:
  Sequence Run() override {
    body0().FixX();
    object().SetPosition({body0().Position().x, BOX_Y});
    Launch(Uncover());
    co_await Seconds(1);

    m_animator->SetTrigger("open");
    Play(GRENADALITY_DOOR_OPEN);
    co_await Seconds(1);

    co_await CreateMines();
    // Emptied, the crate goes behind the dummy: the trunk that the blasts throw up shows in front of it.
    for (Sprite* sprite : m_blackFront->object().Parent()->GetAllBelow<Sprite>())
      sprite->SetSortingLayer("Weapons1Back");
    co_await Seconds(2);

    if (m_arrMines.empty()) {
      co_await Seconds(0.5f);
      SetSpeed(1);
      co_return;
    }
    co_await ExplodeMines();
    After(3, [this] { CreateText(); });
    co_await Seconds(0.5f);

    SetSpeed(1);
    m_animator->SetTrigger("dead");
    Play(GRENADALITY_GRAVE_SHOW);
    co_await Seconds(1);

    Spawn(m_explosion, m_grave->Position());
    m_grave->SetActive(false);
    Play(GRENADALITY_GRAVE_EXPLOSION);
  }

  Sequence Uncover() {
    while (m_blackFront->Alpha() > 0) {
      // The step is per frame, so a cover at alpha 1 is gone in about ten frames; MoveTowards
      // stops at 0, which ends the loop.
      m_blackFront->SetAlpha(MoveTowards(m_blackFront->Alpha(), 0, UNCOVERING_PER_FRAME));
      co_await NextFrame();
    }
  }

  Sequence CreateMines() {
    // Ten mines take 10 * 0.05 = 0.5 seconds, so with that count the sound falls in the pause that
    // Run makes after them.
    After(0.7f, [this] { Play(GRENADALITY_RASH); });
    for (int i = 0; i < m_mineCount; ++i) {
      const Vec2 place = Position() + Vec2{Random::Range(-1, 1), HATCH_ABOVE_BOX};
      m_arrMines.emplace_back(Spawn(m_mine, place, static_cast<float>(Random::Int(0, 359))));
      co_await Seconds(0.05f);
    }
  }

  Sequence ExplodeMines() {
    Play(GRENADALITY_EXPLOSION);
    int left = m_mineCount;
    for (const Ref<Object>& mine : m_arrMines) {
      Spawn(m_explosion, mine->Position());
      mine->Destroy();
      // With ten mines, left is 5 at the fifth blast; that one and each later one lift the trunk
      // while the chest is active.
      if (--left <= m_mineCount / 2 && body0().object().IsActive()) LiftTrunk();
      if (left > 0) co_await Seconds(0.01f);
    }
  }

  static void LiftTrunk() {
    ragdoll().BreakApart();
    SetSpeed(0.25f);
    // Run held the chest with FixX, so it is released before the sideways push below.
    body0().UnfreezPos();
    body0().SetImpuls({-LIFT.x, LIFT.y});
    body1().SetImpuls(LIFT);
    body2().SetImpuls(LIFT);
  }

  void CreateText() {
    ShowWord(ClearOfTrunk());
    Play(GRENADALITY_SHOW_TEXT);
    Announce();
  }

  Ref<Animator> m_animator;
  Ref<Sprite> m_blackFront;
  Ref<Object> m_grave;
  Template m_mine, m_explosion;
  int m_mineCount = 10;
  std::vector<Ref<Object>> m_arrMines;
};

}  // namespace

REGISTER_COMPONENT(Grenadality);

}  // namespace zorvath
