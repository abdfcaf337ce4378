#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float WORK_TIME = 4;
// A cut comes once more than this much game time has passed since the last: none while the game is paused.
constexpr float CUT_INTERVAL = 0.01f;
// Above this the rabbit's ears would go under the top bar; it stands lower beside a trunk that hangs high.
constexpr float RABBIT_HIGHEST = 1;

// The saw's scene: a rabbit conjurer saws the trunk in half. It is not a trick.
class Sawality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_anim);
    DECLARE_ACTIONS(fields, &Sawality::StartSpawnBlood);
  }

 private:
  Sequence Run() override {
    object().SetPosition(ragdoll().GetPos());
    object().SetLocalScale({-Sign(Position().x), 1});
    m_anim->Child("rabbit").Move({0, std::min(0.f, RABBIT_HIGHEST - Position().y)});
    body1().FreezPos();
    FatalitySound::SetIdleSound(Get<SoundSource>(), SAWALITY_IDLE_SLOW, 0.8f);
    After(0.6f, [this] { Play(SAWALITY_MECHANISM_1); });
    co_await Until([this] { return m_spawnBlood; });

    FatalitySound::SetIdleSound(Get<SoundSource>(), SAWALITY_IDLE_HARD);
    Task sounds = Launch(PlayFlesh());
    // A countdown: it cuts until the first frame past its time, and breaks the body in that one.
    float sinceCut = 0;
    for (float workTime = WORK_TIME; (workTime -= Time::Delta()) >= -Time::ROUNDING; co_await NextFrame()) {
      if ((sinceCut += Time::Delta()) <= CUT_INTERVAL + Time::ROUNDING) continue;
      sinceCut = 0;
      Cut();
    }

    sounds.Stop();
    Get<SoundSource>().Stop();
    m_anim->SetBool("active", false);
    body1().UnfreezPos();
    ragdoll().BreakApart();
    ShowWord(ClearOfTrunk());
    PlayShared(SAWALITY_SHOW);
    Announce();
  }

  void StartSpawnBlood() { m_spawnBlood = true; }

  static void Cut() {
    ragdoll().ShadeForBuletality();
    Bleed(ragdoll().GetPos() + Vec2(0, 0.2f), {0.2f, 0}, Splash::particles);
    Bleed(ragdoll().GetPos() - Vec2(0, 0.5f), {2, 1.5f}, Splash::decal, 2);
  }

  Sequence PlayFlesh() {
    co_await MoreThanSeconds(1);
    for (bool first = true;; first = !first) {
      FatalitySound::PlayFatalitySound(first ? SAWALITY_HIT_1 : SAWALITY_HIT_2, Get<SoundSource>(), 1, false);
      co_await MoreThanSeconds(Random::Range(1, 2));
    }
  }

  Ref<Animator> m_anim;
  bool m_spawnBlood = false;
};

}  // namespace

REGISTER_COMPONENT(Sawality);

}  // namespace zorvath
