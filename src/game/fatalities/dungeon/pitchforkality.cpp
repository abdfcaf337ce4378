#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/trail.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/ragdoll/decal_manager.h"
#include "game/weapons/common/blood_stages.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float FLIGHT_TIME = 2, THROW_INTERVAL = 0.02f, MAX_VOLUME = 0.4f, FLOATING_GRAVITY = 0.1f;
constexpr int FIRST_VOLLEY = 5;
constexpr float WALL_X = 9.6f, FLOOR_Y = -4.5f;

// A flying pitchfork. It comes in through the walls and the ceiling, and stays in whatever it then strikes.
class PitchforkalitySensor : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_blood, m_trail, m_animator); }

  void Update() override {
    if (m_collided) return;
    const Vec2 velocity = Get<Body>().Velocity();
    object().SetAngle(AngleOf(velocity));
    if (Position().y < FLOOR_Y) {
      SoundManager::PlaySoundWeapon(Get<SoundSource>(), M_SPEAR_HIT_GROUND);
      Stop();
    } else if (Position().x * Sign(velocity.x) > WALL_X) {
      Stop();
    }
  }

  void OnTriggerEnter(Collider& other) override {
    RagdollPart* part = FatalityScene::TrunkPartOf(other);
    if (m_collided || !part) return;
    Stop();
    object().SetParent(&part->object());
    // One of the two deeper stages of the pitchfork's stain, at random.
    m_blood->Get<BloodStages>().Show(Random::Chance(0.5f) ? 0 : 1);
    for (int spray = 0; spray < 2; ++spray) FatalityScene::Spray(part->Position(), FatalityScene::RoughlyUp(-45, 44));
    FatalityScene::ragdoll().BreakApart();
    SoundManager::PlaySpikeAttack(Get<SoundSource>(), 0.5f);
  }

 private:
  void Stop() {
    m_collided = true;
    m_trail->SetEmitting(false);
    m_animator->SetTrigger("quiver");
    Get<CircleCollider>().Remove();
    Get<Body>().Remove();
  }

  Ref<Object> m_blood;
  Ref<Trail> m_trail;
  Ref<Animator> m_animator;
  bool m_collided = false;
};

// The spears' scene: an angry mob lobs its pitchforks at the floating trunk.
class Pitchforkality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_pitchforkPref, m_pitchforkCount);
  }

  void SetUp(Object* weapon) override {
    if (!weapon) return;
    weapon->SetLayerOfSubtree(object().GetLayer());
    if (Object* black = weapon->FindChild("fatality_black")) black->SetActive(true);
  }

  void Update() override {
    auto& crowd = Get<SoundSource>();
    crowd.SetVolume(MoveTowards(crowd.Volume(), MAX_VOLUME, Time::Delta()));
  }

 private:
  Sequence Run() override {
    ragdoll().SetGravityScale2(FLOATING_GRAVITY, true);
    DecalManager::instance().HideCenterBlood();
    Launch(ThrowPitchforks());
    // Two countdowns: the slow motion starts once 1.7 s are past, and ends once 1.5 s more are.
    co_await MoreThanSeconds(1.7f);
    SetSpeed(0.25f);
    co_await MoreThanSeconds(1.5f);
    SetSpeed(1);

    Conclude();
    for (float gravity = FLOATING_GRAVITY; gravity < 1;) {
      co_await NextFrame();
      gravity = MoveTowards(gravity, 1, Time::Delta());
      ragdoll().SetGravityScale2(gravity, false);
    }
  }

  // A volley, then the rest one by one from the first frame on: the first gap is exactly the interval, the later
  // ones vary by a tenth.
  Sequence ThrowPitchforks() {
    float interval = THROW_INTERVAL;
    for (int thrown = 0; thrown < std::max(m_pitchforkCount, FIRST_VOLLEY); ++thrown) {
      CreatePitchfork();
      if (thrown < FIRST_VOLLEY) continue;
      const float wait = std::exchange(interval, THROW_INTERVAL * Random::Range(0.9f, 1.1f));
      co_await MoreThanSeconds(wait);
    }
  }

  void CreatePitchfork() const {
    const Vec2 chest = body0().Position();
    const float bearing = Random::Range(0, 180);
    const Vec2 source = chest + Direction(bearing) * static_cast<float>(Random::Int(19, 22));
    // It leads the trunk, which sinks while it flies.
    const Vec2 sinking = Physics::Gravity() * (FLOATING_GRAVITY * FLIGHT_TIME * FLIGHT_TIME / 2);
    Vec2 target = chest + sinking + Vec2(Random::Range(-0.5f, 0.5f), 0);
    target.y = std::max(target.y, FLOOR_Y + 0.3f);
    Spawn(m_pitchforkPref, source, bearing + 180).Get<Body>().SetVelocity(ThrowVelocity(source, target, FLIGHT_TIME));
  }

  Template m_pitchforkPref;
  int m_pitchforkCount = 10;
};

}  // namespace

REGISTER_COMPONENT(Pitchforkality);
REGISTER_COMPONENT(PitchforkalitySensor);

}  // namespace zorvath
