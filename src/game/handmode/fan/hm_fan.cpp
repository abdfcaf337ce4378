#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/game.h"
#include "game/handmode/hm_base_ranged_weapon.h"

namespace zorvath {
namespace {

// The running sound takes over from the starting one.
constexpr float SPIN_UP_TIME = 0.87f;
constexpr float MONSTER_FACTOR = 10;

}  // namespace

// Blows while a second finger is down. It costs its price to switch on, and again with every attack delay.
class HM_Fan : public HM_BaseRangedWeapon {
 public:
  bool isActive() const { return m_isActive; }
  float force() const { return m_force; }

  void Declare(Fields& fields) override {
    HM_BaseRangedWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_force, m_wind, m_fanStart, m_fanEnd);
  }

  void Update() override {
    HM_BaseRangedWeapon::Update();
    // Its handle stays underneath.
    object().SetLocalScale({1, Sign(object().Right().x)});
    const bool wanted = TouchCount() >= 2 && isCanAttack() && Time::Scale() > 0 && Game::state() == GameState::play;
    if (m_isActive && !wanted) SwitchOff();
    if (!m_isActive && wanted && IsCanBeBought()) SwitchOn();
    if (m_isActive && !(m_heard && m_heard->IsLive())) StartSound();
  }

 private:
  void Attack() override {
    if (!m_isActive) return;
    IsCanBeBought() ? Buy() : SwitchOff();
  }

  void SwitchOn() {
    Buy();
    m_currAttackDelay = 0;
    m_isActive = true;
    Get<Animator>().SetBool("on", true);
    m_wind->Play();
  }

  void StartSound() {
    m_heard = this;
    Get<SoundSource>().Play(SPIN_UP_TIME);
    Get<SoundSource>().PlayOneShot(m_fanStart);
  }

  void SwitchOff() {
    m_isActive = false;
    Get<Animator>().SetBool("on", false);
    m_wind->Stop();
    if (m_heard != this) return;
    m_heard = nullptr;
    Get<SoundSource>().Stop();
    Get<SoundSource>().PlayOneShot(m_fanEnd);
  }

  // However many fans run, only this one sounds.
  static inline Ref<HM_Fan> m_heard;

  float m_force = 10;
  Ref<Particles> m_wind;
  Clip m_fanStart, m_fanEnd;
  bool m_isActive = false;
};

// The wind's zone: a trigger whose x scale is its reach. The push falls to nothing at its far end.
class HM_FanSensor : public Component {
 public:
  void OnTriggerStay(Collider& other) override {
    const HM_Fan& fan = object().GetAbove<HM_Fan>();
    Body* body = other.TryGet<Body>();
    if (!fan.isActive() || !body) return;
    float share = InverseLerp(object().LocalScale().x, 0, Distance(other.Position(), fan.Position()));
    if (const Object* parent = other.object().Parent(); parent && parent->HasTag("monster")) share *= MONSTER_FACTOR;
    body->AddForce(fan.object().Right() * share * fan.force());
  }
};

REGISTER_COMPONENT(HM_Fan);
REGISTER_COMPONENT(HM_FanSensor);

}  // namespace zorvath
