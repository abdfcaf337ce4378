/*
 * Has two guns fire at the trunk for a few seconds until it falls apart. Run only moves the scene
 * to the trunk and plays the opening sounds; the shooting waits for StartAttack, which is
 * registered as an action and launches Attack. Attack keeps Hit running beside it as a task, stops
 * it when the time is up, then breaks the trunk and ends with the word.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "game/fatalities/fatality_scene.h"
#include "game/ragdoll/decal_manager.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float ATTACK_TIME = 3, HIT_INTERVAL = 0.05f;

// The minigun's scene: two hamsters empty their miniguns into the trunk from both sides.
class Buletality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_anim, m_guns, m_sleeve);
    DECLARE_ACTIONS(fields, &Buletality::StartAttack);
  }

  void SetUp(Object*) override { body1().FreezPos(); }

 private:
  Sequence Run() override {
    object().SetPosition(ragdoll().GetPos());
    PlayShared(BULLETALITY_SHOW_TEXT);
    PlayOnGuns(BULLETALITY_SHOW);
    // Run awaits nothing, so this statement is what makes it a coroutine.
    co_return;
  }

  // The guns' cue: they fire in its frame, and their clocks run from the next.
  void StartAttack() {
    SetFiring(true);
    PlayOnGuns(BULLETALITY_SHOOTING);
    // A repeated cue sounds the guns again but cannot start a second Attack, as m_inAttack is
    // never cleared.
    if (!std::exchange(m_inAttack, true)) Launch(Attack());
  }

  Sequence Attack() {
    Task hits = Launch(Hit());
    // Both are countdowns: they act in the first frame past their time.
    co_await MoreThanSeconds(ATTACK_TIME);

    // Hit loops for ever, so without this stop blood and sleeves would go on after the attack.
    hits.Stop();
    SetFiring(false);
    m_anim->SetBool("active", false);
    ragdoll().UnfreezAllPartsPos();
    ragdoll().BreakApart();
    ragdoll().ShadeForBuletality();
    PlayOnGuns(BULLETALITY_HIDE);
    co_await Seconds(1);

    ShowWord(ClearOfTrunk());
    Announce();
  }

  void SetFiring(bool firing) {
    for (const Ref<Animator>& gun : m_guns) gun->SetBool("attack", firing);
  }

  void PlayOnGuns(FatalitySoundType sound) {
    for (const Ref<Animator>& gun : m_guns) FatalitySound::PlayFatalitySound(sound, gun->Get<SoundSource>());
  }

  Sequence Hit() {
    while (true) {
      // Each wait runs a little past 0.05 s, so an attack of 3 s holds about 60 rounds at most.
      co_await MoreThanSeconds(HIT_INTERVAL);
      ragdoll().ShadeForBuletality();
      const Vec2 wound = ragdoll().GetPos() + Vec2{Random::Range(-0.8f, 0.8f), Random::Range(-0.4f, 0.4f)};
      DecalManager::instance().SpawnAllBlood(nullptr, wound, {0, EitherWay(FIFTY_OR_LESS_OF_99)});
      for (const Ref<Animator>& gun : m_guns) CreateSleeve(gun->Child("sleev_pos").Position());
    }
  }

  void CreateSleeve(Vec2 position) {
    auto& sleeve = Spawn(m_sleeve, position).Get<Body>();
    sleeve.AddTorque(static_cast<float>(Random::Int(-40, 39)));
    sleeve.AddImpulse({Random::Int(-5, 4), 4});
  }

  Ref<Animator> m_anim;
  std::array<Ref<Animator>, 2> m_guns;
  Template m_sleeve;
  bool m_inAttack = false;
};

}  // namespace

REGISTER_COMPONENT(Buletality);

}  // namespace zorvath
