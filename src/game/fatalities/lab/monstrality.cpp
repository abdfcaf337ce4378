#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

// In the frame of the scenes' holder.
constexpr float ROAD_Y = -0.65f;

// The Monstro's scene: a bear runs the trunk over, stays calmly seated while his car catches fire, and drives on.
class Monstrality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_bear, m_car, m_fire, m_blood);
    DECLARE_ACTIONS(fields, &Monstrality::CarOnFireNow, &Monstrality::StopFire);
  }

  // The scene's own trigger lies along the floor. The first piece of the trunk on it calls the car, under the chest
  // where it is at that step.
  void OnTriggerEnter(Collider& other) override {
    if (m_onFloor || !TrunkPartOf(other)) return;
    m_onFloor = true;
    const float road = FatalityManager::instance().object().ToWorld({0, ROAD_Y}).y;
    object().SetPosition({body0().Position().x, road});
    body0().FixX();
  }

 private:
  Sequence Run() override {
    FatalitySound::PlayFatalitySound(MONSTRALITY_START, ragdoll().audioSourceMain());
    co_await Until([this] { return m_onFloor; });

    // He comes across the room, so that he stops where he can be seen.
    m_bear->SetLocalScale({Sign(Position().x), 1});
    co_await Seconds(0.1f);
    m_bear->SetActive(true);
    co_await Seconds(1);

    BreakBody();
    Launch(PlayCar());
    co_await Seconds(4.5f);

    ShowWord();
    PlayShared(MONSTRALITY_TEXT);
    Announce();
  }

  void BreakBody() {
    body0().rigidbody().SetKinematic(false);
    body0().UnfreezPos();
    ragdoll().BreakApart();
    body0().SetImpuls({-1, 0});
    body1().SetImpuls({0, 1});
    body2().SetImpuls({1, 0});
    Spawn(m_blood, body0().Position());
    FatalitySound::PlayFatalitySound(MONSTRALITY_HIT, ragdoll().audioSourceMain());
  }

  Sequence PlayCar() {
    const auto play = [this](FatalitySoundType sound) { FatalitySound::PlayFatalitySound(sound, m_car, 1, false); };
    FatalitySound::SetIdleSound(m_car, MONSTRALITY_CAR_IDLE, 1, false);
    play(MONSTRALITY_CAR_SHOW);
    co_await Seconds(1.2f);
    play(PORTALITY_IDLE_FIRE);
    co_await Seconds(3.2f);
    play(MONSTRALITY_CAR_AWAY);
    co_await Seconds(2.1f);
    m_car->Stop();
  }

  void CarOnFireNow() { m_fire->Play(); }
  void StopFire() { m_fire->Stop(); }

  Ref<Object> m_bear;
  Ref<SoundSource> m_car;
  Ref<Particles> m_fire;
  Template m_blood;
  bool m_onFloor = false;
};

}  // namespace

REGISTER_COMPONENT(Monstrality);

}  // namespace zorvath
