#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float BOW_X = 10;
constexpr Vec2 NOCK{0, 2.6f};
constexpr float BOLT_FORCE = 4500;
constexpr float FLOATING_DRAG = 3;

// Runs the chest through, carries it along, and sticks in the wall.
class CrossbowalityBolt : public Component {
 public:
  bool HasHit() const { return m_hit; }

  void OnTriggerEnter(Collider& other) override {
    const RagdollPart* part = FatalityScene::TrunkPartOf(other);
    if (other.object().HasTag("walls") && !other.IsTrigger()) After(0.03f, [this] { Stick(); });
    if (!part || part == &FatalityScene::body2() || std::exchange(m_hit, true)) return;
    FatalitySound::PlayFatalitySound(CROSSBOWALITY_HIT, FatalityScene::ragdoll().audioSourceMain(), 0.7f);
    After(0.05f, [this] { Join(); });
  }

 private:
  void Stick() {
    Get<Body>().SetKinematic(true);
    Get<Body>().Stop();
  }

  void Join() {
    RagdollPart& chest = FatalityScene::body0();
    Get<HingeJoint>().Connect(&chest.rigidbody());
    Get<HingeJoint>().SetAnchor(object().ToLocal(chest.Position()));
    Get<HingeJoint>().SetEnabled(true);
    chest.FreezRotation();
  }

  bool m_hit = false;
};

// The crossbow's scene: Cupid pins the trunk to the wall, and follows it up with a mine on a bolt.
class Crossbowality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_bow, m_mine, m_bolt, m_boom);
    DECLARE_ACTIONS(fields, &Crossbowality::AttackEnded);
  }

 private:
  Sequence Run() override {
    const float side = -Sign(body0().Position().x);
    object().SetPosition({side * BOW_X, 0});
    object().SetLocalScale({-side, 1});
    for (RagdollPart* part : Trunk()) part->rigidbody().SetVelocity(part->rigidbody().Velocity() / 3.f);
    SetFloating(true);
    Play(CROSSBOWALITY_SHOW);
    After(0.7f, [this] { Play(CROSSBOWALITY_SHOOT); });
    co_await AimUntilRelease();

    const Ref<CrossbowalityBolt> first = CreateBolt();
    m_mine->SetActive(true);
    After(1, [this] {
      Play(CROSSBOWALITY_SHOOT);
      m_bow->SetTrigger("attack");
    });
    co_await AimUntilRelease();

    const Ref<CrossbowalityBolt> second = CreateBolt();
    second->Child("mine").SetActive(true);
    m_mine->SetActive(false);
    while (!second->HasHit()) co_await NextPhysicsStep();

    first->Get<HingeJoint>().SetEnabled(false);
    second->object().SetActive(false);
    Explode();
  }

  void AttackEnded() { m_released = true; }

  Sequence AimUntilRelease() {
    while (!std::exchange(m_released, false)) {
      object().SetAngle(AngleOf(body0().Position() - Position()) - 90);
      co_await NextFrame();
    }
  }

  CrossbowalityBolt& CreateBolt() {
    Object& bolt = Spawn(m_bolt, object().ToWorld(NOCK), object().Angle());
    bolt.Get<Body>().AddForce(object().Up() * BOLT_FORCE);
    return bolt.Get<CrossbowalityBolt>();
  }

  static void SetFloating(bool floating) {
    for (RagdollPart* part : Trunk()) {
      part->SetGravityScale(floating ? 0 : 1);
      part->SetDrag(floating ? FLOATING_DRAG : 0);
      part->rigidbody().SetAngularDrag(floating ? FLOATING_DRAG : 0);
    }
  }

  void Explode() {
    SetFloating(false);
    Spawn(m_boom, body0().Position());
    ragdoll().BreakApart();
    ScatterTrunk(1);
    ShowWord(ClearOfTrunk());
    PlayShared(CROSSBOWALITY_TEXT);
    Announce();
    SoundManager::PlayMineExplosion();
  }

  Ref<Animator> m_bow;
  Ref<Object> m_mine;
  Template m_bolt, m_boom;
  bool m_released = false;
};

}  // namespace

REGISTER_COMPONENT(Crossbowality);
REGISTER_COMPONENT(CrossbowalityBolt);

}  // namespace zorvath
