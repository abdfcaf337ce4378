#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite.h"
#include "game/core/game_save.h"
#include "game/core/handy_functions.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/weapon_sound.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr int PLATFORM_ACHIEVEMENT = 66;
constexpr float SHATTER_TIME = 5;
// While the game is slowed the countdown's music sinks this fast, to this, and stays there.
constexpr float MUSIC_DIP_RATE = 10, MUSIC_UNDER_SLOW_MOTION = 0.4f;
constexpr float DISCO_VOLUME = 0.3f;
// Real seconds from the flash clearing to the sound of the Earth going.
constexpr float EARTH_BLAST_DELAY = 1;

// It turns its lit side to the star, and follows a finger that grabs it.
class ExplosionalityPlanet : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_star, m_sunlight, m_dropOffset); }

  void Update() override {
    if (m_sunlight) m_sunlight->SetAngle(AngleOf(m_star->Position() - Position()));
    auto& joint = Get<TargetJoint>();
    const auto finger = FatalityScene::HeldAt();
    if (!finger) return joint.SetEnabled(false);
    if (Distance(*finger, Position()) < Get<CircleCollider>().Radius() * object().LocalScale().x)
      joint.SetEnabled(true);
    if (joint.IsEnabled()) joint.SetTarget(*finger);
  }

  Sequence DelayDrop(Vec2 earth) {
    co_await Seconds(m_dropOffset);
    Get<Body>().SetKinematic(false);
    Get<Body>().AddForce(Normalized(Position() - earth) * 100.f);
  }

  float dropOffset() const { return m_dropOffset; }

 private:
  Ref<Object> m_star, m_sunlight;
  float m_dropOffset = 0;
};

// The explosives' scene: one bomb too many takes the Earth with it, and the solar system falls to the floor.
class Explosionality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_bomb, m_bigExplotion, m_planets, m_flash, m_earth, m_audioSource, m_audioSource2,
                   m_timeToBoom, m_name);
    DECLARE_ACTIONS(fields, &Explosionality::BombAppeared, &Explosionality::CreatePlanets,
                    &Explosionality::PlanetExplosin);
  }

  void Update() override {
    if (Time::Scale() < 1 && m_audioSource->Volume() > MUSIC_UNDER_SLOW_MOTION) {
      m_audioSource->SetVolume(
          std::max(m_audioSource->Volume() - MUSIC_DIP_RATE * Time::Delta(), MUSIC_UNDER_SLOW_MOTION));
    }
  }

 private:
  Sequence Run() override {
    m_audioSource->Play();
    GameSave::OpenSteamAchievement(PLATFORM_ACHIEVEMENT);
    CountCategoryScene();
    co_await Until([this] { return m_timerStarted; });
    co_await Seconds(m_timeToBoom);
    m_bigExplotion->SetActive(true);
    m_flash->SetActive(true);
    SetSpeed(0.1f);
  }

  void BombAppeared() { m_timerStarted = true; }

  void CreatePlanets() {
    SetSpeed(1);
    m_planets->SetActive(true);
    m_bomb->SetActive(false);
    m_bigExplotion->SetActive(false);
    ragdoll().object().SetActive(false);
  }

  void PlanetExplosin() {
    m_earth->object().FindChild("explosion")->SetActive(true);
    for (auto* planet : m_planets->GetAllBelow<ExplosionalityPlanet>()) Launch(planet->DelayDrop(m_earth->Position()));
    After(m_earth->dropOffset(), [this] { LetEverythingFall(); });
    Launch(ShatterEarth());
    Launch(ShowName());
    m_audioSource2->Play(EARTH_BLAST_DELAY);
  }

  void LetEverythingFall() {
    SoundManager::SetIdleSound(m_audioSource, DISCO_IDLE, DISCO_VOLUME, false);
    for (Body* planet : m_planets->GetAllBelow<Body>()) planet->SetGravityScale(1);
  }

  // The whole Earth fades out as its shards fade in; then only the shards are left.
  Sequence ShatterEarth() {
    Object& earth = m_earth->object();
    auto& whole = earth.Get<Sprite>();
    auto& shattered = earth.FindChild("shattered")->Get<Sprite>();
    for (float done = 0; done < 1; co_await NextFrame()) {
      done = MoveTowards(done, 1, Time::Delta() / SHATTER_TIME);
      whole.SetAlpha(std::max(whole.GetColor().a - Time::Delta() / SHATTER_TIME, 0.f));
      shattered.SetAlpha(done);
    }
    HandyFunctions::SetAlphaRecursevly(earth, 0);
    shattered.SetAlpha(1);
  }

  Sequence ShowName() {
    co_await Seconds(4);
    ShowWord({0, 1.5f});
    for (int blast = 0; blast < 10; ++blast) {
      WeaponSound::PlayMineExplosion(m_audioSource2);
      co_await Seconds(0.1f);
    }
    Say(m_name);
  }

  Ref<Object> m_bomb, m_bigExplotion, m_planets, m_flash;
  Ref<ExplosionalityPlanet> m_earth;
  // The countdown's music, and then the disco's; the blasts.
  Ref<SoundSource> m_audioSource, m_audioSource2;
  float m_timeToBoom = 3;
  Clip m_name;
  bool m_timerStarted = false;
};

}  // namespace

REGISTER_COMPONENT(Explosionality);
REGISTER_COMPONENT(ExplosionalityPlanet);

}  // namespace zorvath
