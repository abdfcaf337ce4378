/*
 * Run sets the pieces adrift in weak gravity, then starts Strike and FadeSound, which go on beside
 * its own slow motion and title. Strike lasts for m_lifeTime and then stops the bolts and the
 * cloud; FadeSound has no end of its own.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "game/fatalities/fatality_scene.h"
#include "game/weapons/lab/lightning/lighting.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float FLOATING_GRAVITY = 0.2f;
constexpr float SHOCK_CLOCK = 2;
constexpr float LAST_VOLUME = 0.3f, FADE_SPEED = 2;
constexpr float CLOUD_BESIDE_TRUNK = 3.5f;

// The Tesla coils' scene: a furious thundercloud keeps striking the pieces as they drift down.
class Lightningality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_lifeTime, m_bolts, m_cloud);
  }

 private:
  Sequence Run() override {
    const float x = body0().Position().x;
    // The cloud goes on the side towards the middle of the room: a trunk at x = 2 puts it at -1.5,
    // one at -2 at 1.5.
    object().SetPosition({x - Sign(x) * CLOUD_BESIDE_TRUNK, 0});
    ragdoll().SetGravityScale2(FLOATING_GRAVITY, false);
    ragdoll().BreakApart();
    FatalitySound::SetIdleSound(Get<SoundSource>(), LIGHTNINGALITY_IDLE, 1, false);
    Launch(Strike());
    Launch(FadeSound());
    co_await SlowMotion(0.25f, 1);

    ragdoll().SetGravityScale2(1, false);
    ShowWord();
    PlayShared(LIGHTNINGALITY_TEXT);
    Announce();
  }

  Sequence Strike() {
    co_await Over(m_lifeTime, [this](float) {
      ragdoll().AllPartsStartShock(SHOCK_CLOCK);
      for (std::size_t i = 0; i < m_bolts.size(); ++i) {
        // The pieces keep moving, so the far end is set anew at each step, before the bolt is
        // rebuilt. The remainder shares the pieces out: with three of them, bolt 4 strikes piece
        // 1.
        m_bolts[i]->Child("B").SetPosition(Trunk()[i % Trunk().size()]->Position());
        m_bolts[i]->Regenerate();
        m_bolts[i]->Stretch();
      }
    });
    for (const Ref<Lighting>& bolt : m_bolts) bolt->Stop();
    m_cloud->SetTrigger("spent");
  }

  Sequence FadeSound() {
    co_await Seconds(5);
    // Each frame closes a part of the gap to LAST_VOLUME: at volume 1 and a frame of 0.02 seconds,
    // 0.04 of 0.7, which gives 0.972.
    for (auto& hum = Get<SoundSource>();; co_await NextFrame()) {
      hum.SetVolume(Lerp(hum.Volume(), LAST_VOLUME, FADE_SPEED * Time::Delta()));
    }
  }

  float m_lifeTime = 5;
  std::vector<Ref<Lighting>> m_bolts;
  Ref<Animator> m_cloud;
};

}  // namespace

REGISTER_COMPONENT(Lightningality);

}  // namespace zorvath
