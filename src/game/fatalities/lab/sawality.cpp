#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float WORK_TIME = 4, FIRST_FLESH = 1;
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
    // A countdown: it cuts until the first frame past its time, and breaks the body in that one. The flesh sounds
    // count down in the same frames, from a second, and alternate.
    float sinceCut = 0, toFlesh = FIRST_FLESH;
    bool firstFlesh = true;
    for (float workTime = WORK_TIME; (workTime -= Time::Delta()) >= -Time::ROUNDING; co_await NextFrame()) {
      if ((sinceCut += Time::Delta()) > CUT_INTERVAL + Time::ROUNDING) {
        sinceCut = 0;
        Cut();
      }
      if ((toFlesh -= Time::Delta()) < -Time::ROUNDING) {
        toFlesh = Random::Range(1, 2);
        FatalitySound::PlayFatalitySound(std::exchange(firstFlesh, !firstFlesh) ? SAWALITY_HIT_1 : SAWALITY_HIT_2,
                                         Get<SoundSource>(), 1, false);
      }
    }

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
    const Vec2 aim = BloodAim();
    Bleed(ragdoll().GetPos() + Vec2(0, 0.2f), {0.2f, 0}, Splash::particles, 1, aim);
    Bleed(ragdoll().GetPos() - Vec2(0, 0.5f), {2, 1.5f}, Splash::decal, 2, aim);
  }

  Ref<Animator> m_anim;
  bool m_spawnBlood = false;
};

}  // namespace

REGISTER_COMPONENT(Sawality);

}  // namespace zorvath
