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
constexpr float MINE_DELAY = 0.03f, STICK_DELAY = 0.03f, JOIN_DELAY = 0.05f;

class Crossbowality;

// Runs the chest through, carries it along, and sticks in the wall.
class CrossbowalityBolt : public Component {
 public:
  void ShotBy(Crossbowality& scene) { m_scene = scene; }

  void OnTriggerEnter(Collider& other) override;

  // Pins the chest to the bolt where it is, and keeps the chest from turning.
  void Join() {
    RagdollPart& chest = FatalityScene::body0();
    chest.rigidbody().SetKinematic(false);
    Get<HingeJoint>().Connect(&chest.rigidbody());
    Get<HingeJoint>().SetAnchor(object().ToLocal(chest.Position()));
    Get<HingeJoint>().SetEnabled(true);
    chest.FreezRotation();
  }

 private:
  void Stick() {
    Get<Body>().SetKinematic(true);
    Get<Body>().Stop();
  }

  Ref<Crossbowality> m_scene;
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

    CreateBolt();
    After(1, [this] {
      Play(CROSSBOWALITY_SHOOT);
      m_bow->SetTrigger("attack");
    });
    co_await AimUntilRelease();

    // The bow's own mine is shown again, and at once hidden: the second bolt has taken it.
    CreateBolt().Child("mine").SetActive(true);
    After(MINE_DELAY, [this] { m_mine->SetActive(false); });
  }

 public:
  // A bolt has run into the chest or the belly. The second one carries the mine.
  void ConnectWithBody(CrossbowalityBolt& bolt) {
    m_arrArrows.emplace_back(bolt);
    if (m_arrowCount == 2) Explode();
    FatalitySound::PlayFatalitySound(CROSSBOWALITY_HIT, ragdoll().audioSourceMain(), 0.7f);
    // Scheduled here, since the mine's bolt is hidden by then: its joint does not act, but the chest stops turning.
    After(JOIN_DELAY, [bolt = Ref(bolt)] {
      if (bolt) bolt->Join();
    });
  }

 private:
  void AttackEnded() { m_released = true; }

  Sequence AimUntilRelease() {
    while (!std::exchange(m_released, false)) {
      object().SetAngle(AngleOf(body0().Position() - Position()) - 90);
      co_await NextFrame();
    }
  }

  // Each bolt that leaves the bow shows the bow's mine again a moment later, ready for the next one.
  Object& CreateBolt() {
    ++m_arrowCount;
    Object& bolt = Spawn(m_bolt, object().ToWorld(NOCK), object().Angle());
    bolt.Get<Body>().AddForce(object().Up() * BOLT_FORCE);
    bolt.Get<CrossbowalityBolt>().ShotBy(*this);
    After(MINE_DELAY, [this] { m_mine->SetActive(true); });
    return bolt;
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
    for (const Ref<CrossbowalityBolt>& arrow : m_arrArrows) {
      if (arrow) arrow->Get<HingeJoint>().SetEnabled(false);
    }
    ragdoll().BreakApart();
    ScatterTrunkBySquare(1);
    m_arrArrows.back()->object().SetActive(false);
    ShowWord(ClearOfTrunk());
    PlayShared(CROSSBOWALITY_TEXT);
    Announce();
    SoundManager::PlayMineExplosion();
  }

  Ref<Animator> m_bow;
  Ref<Object> m_mine;
  Template m_bolt, m_boom;
  bool m_released = false;
  int m_arrowCount = 0;
  // In the order they hit.
  std::vector<Ref<CrossbowalityBolt>> m_arrArrows;
};

void CrossbowalityBolt::OnTriggerEnter(Collider& other) {
  const RagdollPart* part = FatalityScene::TrunkPartOf(other);
  if (other.object().HasTag("walls")) After(STICK_DELAY, [this] { Stick(); });
  if (!part || part == &FatalityScene::body2() || !m_scene || std::exchange(m_hit, true)) return;
  m_scene->ConnectWithBody(*this);
}

}  // namespace

REGISTER_COMPONENT(Crossbowality);
REGISTER_COMPONENT(CrossbowalityBolt);

}  // namespace zorvath
