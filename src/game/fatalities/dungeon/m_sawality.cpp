/*
 * Moves a saw along a fixed path while its sensor reports the ragdoll parts that it touches. Run
 * waits for the trunk to fall, fades the saw in and leads it from corner to corner. Meanwhile the
 * sensor calls SpawnBlood, which also deepens the stains, and BreakBody, whose coroutine concludes
 * the scene. That coroutine and Run share m_speed, so the break slows the saw in mid-path.
 */
#include <map>

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "game/core/handy_functions.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/weapons/common/blood_stages.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float WALL_X = 9.35f, TOP_Y = 3.8f, FLOOR_Y = -4.3f, OUT_X = 15;
constexpr float FADE_TIME = 0.2f, SPRAY_INTERVAL = 0.05f;
// The stains deepen by a stage every so many sprays: first on the blades, then on the base.
constexpr int SPRAYS_A_STAGE = 2;

// The dungeon saw's scene: a hamster runs a blade along the ceiling, down the nearer wall and through the trunk.
class MSawality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_saw, m_bloodBlades, m_bloodBase, m_physic, m_speed);
  }

  void SpawnBlood(Vec2 position, Vec2 aim) {
    Spray(position, aim);
    ++m_countBloodSpawn;
    UpdateBloodSprite();
  }

  void BreakBody(Vec2 aim) {
    // The sensor calls this for as long as the part overlaps it, so the flag keeps the break to a
    // single launch.
    if (!std::exchange(m_isBroken, true)) Launch(RealBreakBody(aim));
  }

 private:
  Sequence Run() override {
    const float side = Sign(body0().Position().x);
    m_saw->SetPosition({body0().Position().x, TOP_Y});
    m_saw->SetLocalScale({side, 1});
    m_saw->SetActive(false);
    SoundManager::PlaySoundWeapon(Get<SoundSource>(), M_SAWALITY_SAW, 0.45f, false);
    co_await Until([] { return body0().Position().y < 0; });

    m_saw->SetActive(true);
    m_physic->SetActive(true);
    for (float time = 0; time < FADE_TIME; time += Time::Delta()) {
      HandyFunctions::SetAlphaRecursevly(*m_saw, time / FADE_TIME);
      // Clearing comes after the alpha change, which is recursive, so that the clean state has the
      // last word in each frame of the fade.
      ShowClean();
      co_await NextFrame();
    }
    HandyFunctions::SetAlphaRecursevly(*m_saw, 1);
    ShowClean();

    // With side 1 the corners are (9.35, 3.8), (9.35, -4.3) and (-15, -4.3): along the top, down
    // the wall, then across the floor and out at the other side.
    const std::array path{Vec2(side * WALL_X, TOP_Y), Vec2(side * WALL_X, FLOOR_Y), Vec2(-side * OUT_X, FLOOR_Y)};
    for (const Vec2 corner : path) {
      // The exact comparison relies on MoveTowards stopping on the corner instead of overshooting
      // it.
      while (m_saw->Position() != corner) {
        m_saw->SetPosition(MoveTowards(m_saw->Position(), corner, m_speed * Time::Delta()));
        co_await NextFrame();
      }
    }
  }

  void ShowClean() {
    BloodStages::ClearAll(*m_bloodBlades);
    BloodStages::ClearAll(*m_bloodBase);
  }

  // Beyond the last stage of both, the last ones stay.
  void UpdateBloodSprite() {
    const int stage = m_countBloodSpawn / SPRAYS_A_STAGE;
    // The first set of stages below the blades sets the count for them all, so there must be at
    // least one. With 4 stages, sprays 1 to 7 show blade stages 0 to 3, and spray 8 gives stage 4,
    // the base's stage 0.
    const int blades = m_bloodBlades->GetAllBelow<BloodStages>().front()->count();
    if (stage < blades) {
      BloodStages::ShowAll(*m_bloodBlades, stage);
    } else if (BloodStages& base = m_bloodBase->Get<BloodStages>(); stage - blades < base.count()) {
      base.Show(stage - blades);
    }
  }

  Sequence RealBreakBody(Vec2 aim) {
    co_await Seconds(0.1f);
    ragdoll().BreakApart();
    for (RagdollPart* part : Trunk()) part->SetImpuls(aim * 0.4f);
    // Run reads m_speed in every step, so the halving takes effect at once and lasts until the
    // slow motion has been awaited.
    m_speed /= 2;
    co_await SlowMotion(0.25f, 0.3f);
    m_speed *= 2;
    co_await Seconds(3);
    Conclude();
  }

  Ref<Object> m_saw, m_bloodBlades, m_bloodBase, m_physic;
  float m_speed = 1;
  int m_countBloodSpawn = 0;
  bool m_isBroken = false;
};

class MSawalitySensor : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    if (other.TryGet<RagdollPart>()) SoundManager::PlaySoundWeapon(Get<SoundSource>(), GOBLIN_FLESH, 0.5f);
  }

  void OnTriggerStay(Collider& other) override {
    const RagdollPart* part = other.TryGet<RagdollPart>();
    if (!part) return;
    auto& scene = object().GetAbove<MSawality>();
    const Vec2 aim = Normalized(part->Position() - Position());
    // A part type seen for the first time gets a due time of 0 from the map and sprays at once.
    // After a spray at 2.00 the next is due at 2.05, whatever the frame rate; parts of other types
    // keep their own times.
    if (float& due = m_nextSpray[part->GetPartType()]; Time::Now() >= due) {
      due = Time::Now() + SPRAY_INTERVAL;
      scene.SpawnBlood(part->Position(), aim);
    }
    // Outside the interval check, so the break does not wait for a spray to fall due.
    if (part->GetPartType() == T_BODY_1) scene.BreakBody(aim);
  }

 private:
  // By part type.
  std::map<int, float> m_nextSpray;
};

}  // namespace

REGISTER_COMPONENT(MSawality);
REGISTER_COMPONENT(MSawalitySensor);

}  // namespace zorvath
