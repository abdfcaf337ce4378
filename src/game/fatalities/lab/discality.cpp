/*
 * Shakes the trunk between two loudspeakers until it breaks. Run leaves the parts floating, then
 * waits for m_speakersReady, which AttackEnded sets as a registered action; after that, shakes of
 * growing size lead to the break, the word and the announcement. Gravity is off for all the
 * shaking and returns only after the break.
 */
#include "engine/audio/sound_source.h"
#include "game/core/game.h"
#include "game/fatalities/fatality_scene.h"
#include "game/grid/placement_grid.h"
#include "game/weapons/lab/disco/disco.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr int SHAKES = 50, FIRST_SLOW_SHAKE = 40;
constexpr float FIRST_SHAKE = 0.1f, SHAKE_GROWTH = 0.002f;

// The disco ball's scene: two loudspeakers turn the bass up until the trunk shakes itself apart.
class Discality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_speakers);
    DECLARE_ACTIONS(fields, &Discality::AttackEnded);
  }

 private:
  Sequence Run() override {
    m_speakers->SetPosition(body0().Position());
    // The speakers are placed just once, and with gravity off a part that kept its speed would
    // drift away from them.
    for (RagdollPart* part : Trunk()) part->rigidbody().SetVelocity({0, 0});
    SetFloating(true);
    for (Disco* ball : PlacementGrid::instance().WeaponsOf<Disco>()) {
      BaseWeapon::SetLayerRecursively(ball->object(), "fatality");
      ball->FurnOffDamageRay();
    }
    Play(DISCALITY_SHOW);
    co_await Until([this] { return m_speakersReady; });

    for (int shake = 1; shake <= SHAKES; ++shake) {
      co_await Seconds(0.01f);
      // Odd shakes go one way and even ones back, each a little further: 0.1, -0.102, 0.104 and so
      // on to -0.198 at the fiftieth. The two moves of a pair nearly cancel, so all fifty add up
      // to just -0.05.
      Shake((shake % 2 == 0 ? -1 : 1) * (FIRST_SHAKE + SHAKE_GROWTH * static_cast<float>(shake - 1)));
      // Only from the player's normal speed.
      if (shake >= FIRST_SLOW_SHAKE && Game::instance().GetSpeed() == 1) SetSpeed(0.25f);
    }

    ragdoll().BreakApart();
    SetFloating(false);
    for (RagdollPart* part : Trunk()) part->SetImpuls({Random::Range(-1, 1), Random::Range(-1, 1)});
    co_await Seconds(0.25f);

    SetSpeed(1);
    ShowWord(ClearOfTrunk());
    Announce();
    Get<SoundSource>().SetPitch(1);
  }

  // Each time the speakers are up the music starts again; only the first time shakes the trunk.
  void AttackEnded() {
    FatalitySound::SetIdleSound(Get<SoundSource>(), DISCALITY_IDLE, 0.8f, false);
    FatalitySound::PlayFatalitySound(DISCALITY_FLESH, Get<SoundSource>(), 1, false, 0.4f);
    m_speakersReady = true;
  }

  // Turning it off writes fixed values, gravity 1 and angular drag 0, not those the parts had
  // before.
  static void SetFloating(bool floating) {
    for (RagdollPart* part : Trunk()) {
      part->SetGravityScale(floating ? 0 : 1);
      part->rigidbody().SetAngularDrag(floating ? 3 : 0);
    }
  }

  static void Shake(float distance) {
    // body1 goes against the other parts, so a shake of 0.1 shifts it by 0.2 relative to them.
    for (RagdollPart* part : Trunk()) part->object().Move({part == &body1() ? -distance : distance, 0});
    Bleed(ragdoll().GetPos(), Vec2(0.2f), Splash::particles);
    Bleed(ragdoll().GetPos(), Vec2(1.5f), Splash::decal, Random::Range(1, 2));
  }

  Ref<Object> m_speakers;
  bool m_speakersReady = false;
};

}  // namespace

REGISTER_COMPONENT(Discality);

}  // namespace zorvath
