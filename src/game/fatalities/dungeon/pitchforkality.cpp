#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/trail.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/ragdoll/decal_manager.h"
#include "game/weapons/common/blood_stages.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float FLIGHT_TIME = 2, THROW_INTERVAL = 0.02f, MAX_VOLUME = 0.4f, FLOATING_GRAVITY = 0.1f;
constexpr int FIRST_VOLLEY = 5;
// Below this a wall collider's middle lies, it is the floor.
constexpr float FLOOR_MIDDLE_Y = -5;

// A flying pitchfork. It comes in through the walls and the ceiling from far outside, and stays in the first thing
// that it then strikes: a wall, the floor or a part of the dummy. The mob's pitchforks all close on the chest, so they
// pass through one another.
class PitchforkalitySensor : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_blood, m_trail, m_animator); }

  void Update() override {
    if (m_collided) return;
    object().SetAngle(AngleOf(Get<Body>().Velocity()));
    // Clear of the walls that it came in through, or through an opening in them.
    if (!m_inRoom && m_inWalls == 0 && Game::GAME_AREA.Contains(Position())) m_inRoom = true;
  }

  void OnTriggerExit(Collider& other) override {
    if (other.object().HasTag("walls") && m_inWalls > 0) --m_inWalls;
  }

  void OnTriggerEnter(Collider& other) override {
    if (m_collided) return;
    if (auto* part = other.TryGet<RagdollPart>()) return Strike(*part);
    if (other.object().HasTag("walls")) {
      if (!m_inRoom) return void(++m_inWalls);
      if (other.Bounds().Centre().y < FLOOR_MIDDLE_Y)
        SoundManager::PlaySoundWeapon(Get<SoundSource>(), M_SPEAR_HIT_GROUND);
      return Stop();
    }
  }

 private:
  // It rides in the part that it hits; one in the trunk breaks the dummy apart.
  void Strike(RagdollPart& part) {
    Stop();
    object().SetParent(&part.object());
    // One of the two deeper stages of the pitchfork's stain, at random.
    m_blood->Get<BloodStages>().Show(Random::Chance(0.5f) ? 0 : 1);
    for (int spray = 0; spray < 2; ++spray) FatalityScene::Spray(part.Position(), FatalityScene::RoughlyUp(-45, 44));
    if (IsTrunkType(part.GetPartType())) FatalityScene::ragdoll().BreakApart();
    SoundManager::PlaySpikeAttack(Get<SoundSource>(), 0.5f);
  }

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
  bool m_collided = false, m_inRoom = false;
  int m_inWalls = 0;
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

  // From somewhere on the upper half of a ring round the trunk, far outside the room, at where the chest is now.
  void CreatePitchfork() const {
    const Vec2 chest = body0().Position();
    const auto reach = static_cast<float>(Random::Int(19, 22));
    const float bearing = Random::Range(0, 180);
    const Vec2 source = chest + Direction(bearing) * reach;
    const Vec2 target = chest + Vec2(Random::Range(-0.5f, 0.5f), 0);
    Spawn(m_pitchforkPref, source, bearing + 180).Get<Body>().SetVelocity(ThrowVelocity(source, target, FLIGHT_TIME));
  }

  Template m_pitchforkPref;
  int m_pitchforkCount = 10;
};

}  // namespace

REGISTER_COMPONENT(Pitchforkality);
REGISTER_COMPONENT(PitchforkalitySensor);

}  // namespace zorvath
