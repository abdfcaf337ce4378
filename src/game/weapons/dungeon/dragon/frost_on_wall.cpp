#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/sound/sound_manager.h"
#include "game/handmode/balloon/hm_balloon.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/dungeon/dragon/wall_patch.h"

namespace zorvath {
namespace {

// What a hold adds to a part's own.
constexpr float HOLD_DRAG = 200, HOLD_ANGULAR_DRAG = 20;
// How far it is set into the wall, and how much no two are alike.
constexpr float DEPTH = 0.2f, MAX_LEAN = 7;
constexpr Vec2 SCATTER{0.15f, 0.1f};
constexpr float MIN_SCALE = 0.6f, MAX_SCALE = 0.8f;
constexpr float STAB_VOLUME = 0.4f, BREAK_VOLUME = 0.6f;

}  // namespace

// The ice spike that the frost dragon leaves on a wall. A part that it stabs sticks on it for a while.
class FrostOnWall : public WallPatch {
 public:
  FrostOnWall() : WallPatch(DragonType::FROST) {}

  void Declare(Fields& fields) override {
    WallPatch::Declare(fields);
    DECLARE_FIELDS(fields, m_shatterPref, m_holdTime);
    DECLARE_ACTIONS(fields, &FrostOnWall::DestroySpike);
  }

  void OnCreate() override {
    Object& spike = object();
    spike.Rotate(Random::Range(-MAX_LEAN, MAX_LEAN));
    spike.SetPosition(
        spike.ToWorld({Random::Range(-SCATTER.x, SCATTER.x) - DEPTH, Random::Range(-SCATTER.y, SCATTER.y)}));
    spike.SetLocalScale(Random::Range(MIN_SCALE, MAX_SCALE));
  }

  void OnTriggerEnter(Collider& other) override {
    HM_Balloon::PopIfBalloon(other);
    WallPatch::OnTriggerEnter(other);
  }

  void OnTriggerExit(Collider& other) override {
    if (m_held == PartOf(other)) HoldOff();
  }

  void OnDestroy() override { HoldOff(); }

 private:
  void Disappear() override {
    Get<Animator>().SetTrigger("hide");
    HoldOff();
  }

  void DestroySpike() { object().Destroy(); }

  void OnHit(RagdollPart& part, bool last) override {
    SoundManager::PlaySpikeAttack(Get<SoundSource>(), STAB_VOLUME);
    DecalManager::instance().SpawnAllBlood(&part, part.GetPosition(), object().Right(), Random::Range(0.5f, 0.6f));
    last ? Shatter() : Hold(part);
    Achievement194::Progress();
  }

  void Shatter() {
    Object& shards = m_shatterPref.Instantiate(Child("particle_pos").Position(), object().Angle());
    SoundManager::PlayIceBreak(shards.Get<SoundSource>(), BREAK_VOLUME);
    Achievement291::Progress();
  }

  void Hold(RagdollPart& part) {
    HoldOff();
    m_held = part;
    AddDrag(1);
    m_release = After(m_holdTime, [this] { HoldOff(); });
  }

  void HoldOff() {
    if (m_held) AddDrag(-1);
    m_held = nullptr;
    m_release.Stop();
  }

  // The water or a finishing scene may have set the part's drag meanwhile, so there may be less to take off.
  void AddDrag(float sign) {
    Body& body = m_held->rigidbody();
    if (const float drag = body.Drag() + sign * HOLD_DRAG; drag >= 0) body.SetDrag(drag);
    if (const float drag = body.AngularDrag() + sign * HOLD_ANGULAR_DRAG; drag >= 0) body.SetAngularDrag(drag);
  }

  Template m_shatterPref;
  float m_holdTime = 2;

  Ref<RagdollPart> m_held;
  Task m_release;
};

REGISTER_COMPONENT(FrostOnWall);

}  // namespace zorvath
