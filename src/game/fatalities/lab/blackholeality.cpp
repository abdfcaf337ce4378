#include "engine/audio/sound_source.h"
#include "game/fatalities/fatality_scene.h"
#include "game/ragdoll/decal_manager.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr int SPLASHES = 10;

// The black hole's scene: a hungry hole opens behind the trunk, chews on it, and spits it out in three.
class Blackholeality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_ACTIONS(fields, &Blackholeality::StartTear, &Blackholeality::EndTear);
  }

 private:
  Sequence Run() override {
    object().SetPosition(ragdoll().GetPos());
    for (RagdollPart* part : Trunk()) {
      part->rigidbody().SetVelocity({0, 0});
      part->rigidbody().SetAngularDrag(2);
      part->SetGravityScale(0);
    }
    FatalitySound::PlayFatalitySound(BLACKHOLE_DOTA, nullptr, 0.15f);
    FatalitySound::SetIdleSound(Get<SoundSource>(), BLACKHOLEALITY_IDLE, 0.5f, false);
    DecalManager::instance().HideAllCenterBlood();
    co_return;
  }

  Sequence Title() {
    ShowWord(ClearOfTrunk());
    co_await Seconds(1.2f);
    PlayShared(BLACKHOLEALITY_TEXT);
    Announce();
  }

  void StartTear() {
    for (RagdollPart* part : Trunk()) part->rigidbody().SetAngularVelocity(0);
    FatalitySound::PlayFatalitySound(BLACKHOLEALITY_FLESH, ragdoll().audioSourceMain());
  }

  // In the frame of the hole's cue, as the animation reaches it.
  void EndTear() {
    ragdoll().BreakApart();
    body0().SetImpuls({-1, 0});
    body1().SetImpuls({0.5f, 0});
    body2().SetImpuls({1, 0});
    for (RagdollPart* part : Trunk()) part->SetGravityScale(1);
    Launch(SlowMotion(0.3f, 0.2f));
    Launch(Title());
    for (int i = 0; i < SPLASHES; ++i) Bleed(ragdoll().GetPos(), Vec2(0.2f), Splash::particles);
  }
};

}  // namespace

REGISTER_COMPONENT(Blackholeality);

}  // namespace zorvath
