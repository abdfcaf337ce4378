/*
 * Runs a slow-motion scene in which a spinning star flies at the trunk and breaks it on first
 * contact. Run spawns the star and then polls the trigger component on it once a frame; the
 * collision callback only sets a flag, and everything that follows from the cut happens in Run.
 * Run puts the speed back to 1 itself, while the background tint is set to black in OnDestroy.
 */
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "game/core/game_background.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float START_X = 10, SPEED = 30, SPIN = 3000;
constexpr int BLEEDING_FRAMES = 20;

class ShurikenalityShurikenTrigger : public Component {
 public:
  bool HasCut() const { return m_cut; }
  // Stays true once set: a later contact cannot clear it, and colliders without a RagdollPart do
  // not count.
  void OnTriggerEnter(Collider& other) override { m_cut = m_cut || other.TryGet<RagdollPart>(); }

 private:
  bool m_cut = false;
};

// The shuriken's scene: the film goes wide, time slows, and one great star crosses the screen.
class Shurikenality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_border, m_shuriken);
  }

  void OnDestroy() override {
    // The background may already be gone when the scene is destroyed, hence TryInstance.
    if (GameBackground* background = GameBackground::TryInstance()) background->SetBlackTint({0, 0, 0, 1});
  }

 private:
  Sequence Run() override {
    GameBackground::instance().SetBlackTint({1, 1, 1, 1});
    PushToCenter();
    FatalitySound::PlayFatalitySound(SHURIKENALITY_SHOW, nullptr, 0.4f);
    After(0.1f, [this] { Spawn(m_border, {0, 0}); });
    co_await Seconds(0.3f);

    // The trunk stops dead a moment later, in the next frame.
    After(0.005f, [] {
      for (RagdollPart* part : Trunk()) part->rigidbody().SetVelocity({0, 0});
    });
    // Holds the trunk back during the slow part; the drag goes back to 0 when the speed returns to
    // 1.
    for (RagdollPart* part : Trunk()) part->SetDrag(3);
    SetSpeed(0.25f);
    const Ref<ShurikenalityShurikenTrigger> shuriken = CreateShuriken();
    while (!shuriken->HasCut()) co_await NextFrame();

    ragdoll().BreakApart();
    ragdoll().ShadeForBuletality();
    FatalitySound::PlayFatalitySound(SHURIKENALITY_HIT, ragdoll().audioSourceMain());
    After(0.02f, SetImpulseAfterBreak);
    Launch(SpawnBlood());
    co_await Seconds(0.4f);

    SetSpeed(1);
    for (RagdollPart* part : Trunk()) part->SetDrag(0);
    PlayShared(SHURIKENALITY_TEXT);
    co_await Seconds(1);

    ShowWord(ClearOfTrunk());
    Announce();
  }

  // Brings a trunk near the floor or ceiling back towards the middle: at y = -3 it is pushed up by
  // 4, at y = 3 down by 1, and at y = 0 not at all.
  static void PushToCenter() {
    const float y = body0().Position().y;
    if (y <= -2) body0().SetImpuls({0, 4});
    if (y > 2) body0().SetImpuls({0, -1});
  }

  ShurikenalityShurikenTrigger& CreateShuriken() {
    const float side = Sign(body0().Position().x);
    // Starts on the trunk's own side, at the height the trunk has now: for a trunk at x = 3 the
    // star appears at x = 10 and flies left at 30.
    Object& shuriken = Spawn(m_shuriken, {side * START_X, body0().Position().y});
    shuriken.Get<Body>().SetVelocity({-side * SPEED, 0});
    shuriken.Get<Body>().SetAngularVelocity(side * SPIN);
    FatalitySound::SetIdleSound(shuriken.Get<SoundSource>(), SHURIKENALITY_IDLE_FLY);
    return shuriken.Get<ShurikenalityShurikenTrigger>();
  }

  static void SetImpulseAfterBreak() {
    // The same way as the star flies, so the pieces are carried along with it.
    const float onwards = -Sign(body0().Position().x);
    for (RagdollPart* part : Trunk()) part->SetImpuls({onwards * Random::Range(1, 1.5f), Random::Range(-0.2f, 0.2f)});
  }

  static Sequence SpawnBlood() {
    for (int frame = 0; frame < BLEEDING_FRAMES; ++frame) {
      Bleed(ragdoll().GetPos() + Vec2(0, 0.2f), {0.2f, 0}, Splash::decal, Random::Range(0.8f, 1));
      co_await NextFrame();
    }
  }

  Template m_border, m_shuriken;
};

}  // namespace

REGISTER_COMPONENT(Shurikenality);
REGISTER_COMPONENT(ShurikenalityShurikenTrigger);

}  // namespace zorvath
