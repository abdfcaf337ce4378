#include "engine/animation/animator.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float FOOT_Y = -4.7f;
constexpr int BLEEDING_FRAMES = 11;

// The stake's scene: the trunk is balanced on the point for a moment, and then becomes the top of a totem pole.
class Stakality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_spikeAnimator, m_seat, m_blood);
  }

 private:
  Sequence Run() override {
    object().SetPosition({body0().Position().x, FOOT_Y});
    HoldTrunk();
    PlayShared(STAKEALITY_SHOW);
    co_await Over(0.5f, [this](float t) {
      const Vec2 step = (m_seat->Position() - body0().Position()) * t;
      for (RagdollPart* part : Trunk()) part->object().Move(step);
    });

    Spawn(m_blood, body0().Position());
    m_spikeAnimator->SetTrigger("attack");
    for (RagdollPart* part : Trunk()) part->HideSprite();
    ragdoll().HideNumber();
    Launch(SpawnBlood());
    After(0.12f, [] { FatalitySound::PlayFatalitySound(STAKEALITY_FLESH, ragdoll().audioSourceMain()); });
    co_await Seconds(0.2f);

    ShowWord();
    PlayShared(STAKEALITY_TEXT);
    Announce();
  }

  static Sequence SpawnBlood() {
    for (int frame = 1; frame <= BLEEDING_FRAMES; ++frame) {
      const bool odd = frame % 2 == 1;
      for (int i = 0; i < (odd ? 6 : 3); ++i) Bleed(ragdoll().GetPos(), Vec2(1), odd ? Splash::decal : Splash::both);
      co_await NextFrame();
    }
  }

  Ref<Animator> m_spikeAnimator;
  // Where the chest rides, above the point.
  Ref<Object> m_seat;
  Template m_blood;
};

}  // namespace

REGISTER_COMPONENT(Stakality);

}  // namespace zorvath
