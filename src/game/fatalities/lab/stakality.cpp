#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float FOOT_Y = -4.7f;
constexpr int BLEEDING_FRAMES = 11;
// On the bare shaft between what is left of the trunk at the top and the totem's faces below it.
constexpr Vec2 WORD_POSITION{0, 0.3f};

// The stake's scene: the trunk is balanced on the point for a moment, and then becomes the top of a totem pole.
class Stakality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_spikeAnimator, m_blood);
  }

 private:
  Sequence Run() override {
    object().SetPosition({body0().Position().x, FOOT_Y});
    Ride();
    PlayShared(STAKEALITY_SHOW);
    co_await Seconds(0.5f);

    Spawn(m_blood, body0().Position());
    m_spikeAnimator->SetTrigger("attack");
    for (RagdollPart* part : Trunk()) part->HideSprite();
    ragdoll().HideNumber();
    Launch(SpawnBlood());
    After(0.12f, [] { FatalitySound::PlayFatalitySound(STAKEALITY_FLESH, ragdoll().audioSourceMain()); });
    co_await Seconds(0.2f);

    ShowWord(WORD_POSITION);
    PlayShared(STAKEALITY_TEXT);
    Announce();
  }

  // The chest sits on the point as it rises, and the rest of the trunk hangs from the chest.
  void Ride() {
    Body& chest = body0().rigidbody();
    chest.Stop();
    chest.SetFrozen(Freeze::x | Freeze::rotation);
    HingeJoint& point = m_spikeAnimator->Get<HingeJoint>();
    point.Connect(&chest);
    point.SetEnabled(true);
  }

  static Sequence SpawnBlood() {
    for (int frame = 1; frame <= BLEEDING_FRAMES; ++frame) {
      const bool odd = frame % 2 == 1;
      for (int i = 0; i < (odd ? 6 : 3); ++i) Bleed(ragdoll().GetPos(), Vec2(1), odd ? Splash::decal : Splash::both);
      co_await NextFrame();
    }
  }

  Ref<Animator> m_spikeAnimator;
  Template m_blood;
};

}  // namespace

REGISTER_COMPONENT(Stakality);

}  // namespace zorvath
