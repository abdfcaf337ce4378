#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/render/sprite.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float START_Y = -6, SETTLED_Y = 2.3f;
// In each frame.
constexpr float RISE = 0.2f, SETTLING = 0.1f, FROSTING = 0.01f;
constexpr float LATEST_FREEZE = 3;
constexpr Vec2 WORD_POSITION{0, 2.4f};
constexpr int WORD_HITS = 4;

// The ice gun's scene: a freezer rises from the floor, shuts on the trunk, and frosts the whole screen over.
class Frozenality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_barrel, m_frozenScreenSprite);
  }

 private:
  Sequence Run() override {
    object().SetPosition({body0().Position().x, START_Y});
    SetSpeed(0.4f);
    for (RagdollPart* part : Trunk()) {
      part->rigidbody().SetVelocity(part->rigidbody().Velocity() * 0.25f);
      part->FixX();
    }
    Launch(FreezeAtTheLatest());

    PlayShared(FROZENALITY_MECH_START);
    while (Position().y < body0().Position().y) {
      object().Move({0, RISE});
      co_await NextFrame();
    }
    Close();
    co_await Seconds(1);

    // Each of the barrel's two motors starts; the one that would drive it away from the height stops at once.
    PlayShared(FROZENALITY_MECH_START);
    PlayShared(FROZENALITY_MECH_START);
    StartFreeze();
    // Step by step, until the first step past the height.
    const float step = Position().y <= SETTLED_Y ? SETTLING : -SETTLING;
    while (step > 0 ? Position().y <= SETTLED_Y : Position().y >= SETTLED_Y) {
      object().Move({0, step});
      co_await NextFrame();
    }
  }

  // A countdown, so it freezes in the first frame past the time.
  Sequence FreezeAtTheLatest() {
    co_await MoreThanSeconds(LATEST_FREEZE);
    StartFreeze();
  }

  void Close() {
    Play(FROZENALITY_MECH_CLOSE);
    m_barrel->SetTrigger("close");
    HoldTrunk();
    for (RagdollPart* part : Trunk()) part->object().SetParent(&object());
    SetSpeed(1);
  }

  void StartFreeze() {
    if (std::exchange(m_frozen, true)) return;
    m_barrel->SetTrigger("freeze");
    FatalitySound::SetIdleSound(Get<SoundSource>(), FROZENALITY_TICK);
    Launch(CreateText());
  }

  Sequence CreateText() {
    co_await Seconds(1);
    ShowWord(WORD_POSITION);
    Launch(FrozenScreen());
    co_await Seconds(0.1f);
    for (int hit = 0; hit < WORD_HITS; ++hit) {
      PlayShared(FROZENALITY_TEXT_HIT);
      co_await Seconds(0.3f);
    }
    Announce();
  }

  Sequence FrozenScreen() {
    co_await Seconds(1);
    Sprite& frost = *m_frozenScreenSprite;
    frost.object().SetParent(object().Parent());
    frost.object().SetPosition({0, 0});
    PlayShared(FROZENALITY_WINDOW_FROZE);
    FatalitySound::SetIdleSound(nullptr, FROZENALITY_IDLE);
    while (frost.Alpha() < 1) {
      frost.SetAlpha(MoveTowards(frost.Alpha(), 1, FROSTING));
      co_await NextFrame();
    }
  }

  Ref<Animator> m_barrel;
  Ref<Sprite> m_frozenScreenSprite;
  bool m_frozen = false;
};

}  // namespace

REGISTER_COMPONENT(Frozenality);

}  // namespace zorvath
