#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float WALL_X = 10, OUT_OF_SIGHT_X = 20;
// In each frame.
constexpr float CHAIN_IMPULSE = 1.5f;
constexpr float BITE_DEPTH = 0.25f;
constexpr int BLEEDING_FRAMES = 31, SPLASHES_PER_FRAME = 3;

// Flies at the trunk on its chain, and stops dead in the chest.
class HookalityHook : public Component {
 public:
  bool HasBitten() const { return m_bitten; }
  // -1 for the one from the left.
  float Side() const { return m_side; }

  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_side); }

  void OnTriggerEnter(Collider& other) override {
    const RagdollPart* part = FatalityScene::TrunkPartOf(other);
    if (part != &FatalityScene::body0() || std::exchange(m_bitten, true)) return;
    Get<Body>().Stop();
    Get<Body>().SetKinematic(true);
    object().SetPosition(part->Position() + Vec2(m_side * BITE_DEPTH, 0));
    FatalitySound::PlayFatalitySound(MACEALITY_ATTACH, FatalityScene::ragdoll().audioSourceMain());
  }

  void HoldOn(RagdollPart& part) {
    Get<HingeJoint>().Connect(&part.rigidbody());
    Get<HingeJoint>().SetEnabled(true);
    part.FreezRotation();
  }

 private:
  float m_side = 1;
  bool m_bitten = false;
};

// The hook's scene: two crabs cast their hooks into the trunk and play tug of war with it.
class Hookality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_hooks, m_crabs, m_bloodPref);
  }

 private:
  Sequence Run() override {
    object().SetPosition(body0().Position());
    m_crabs->object().SetPosition({0, Position().y});
    for (const Ref<HookalityHook>& hook : m_hooks) hook->object().SetPosition({hook->Side() * WALL_X, Position().y});
    body0().rigidbody().Stop();
    body0().rigidbody().SetKinematic(true);
    PlayShared(MACEALITY_SHOW);
    co_await MoveToRagdoll();
    co_await Seconds(0.5f);

    TakeTheStrain();
    co_await Seconds(0.5f);

    Break();
    co_await SlowMotion(0.25f, 0.2f);
    co_await Seconds(0.5f);

    ShowWord();
    Announce();
    PlayShared(MACEALITY_TEXT);
  }

  Sequence MoveToRagdoll() {
    while (!m_hooks[0]->HasBitten() || !m_hooks[1]->HasBitten()) {
      for (const Ref<HookalityHook>& hook : m_hooks) hook->Get<Body>().AddImpulse({-hook->Side() * CHAIN_IMPULSE, 0});
      co_await NextFrame();
    }
  }

  // The trunk becomes so light and so hollow that the chains drag it through anything.
  void TakeTheStrain() {
    body0().rigidbody().SetKinematic(false);
    for (RagdollPart* part : Trunk()) {
      part->rigidbody().SetMass(0.01f);
      part->Get<Collider>().SetTrigger(true);
    }
    m_hooks[0]->HoldOn(body0());
    m_hooks[1]->HoldOn(body1());
    m_crabs->SetTrigger("heave");
  }

  void Break() {
    FatalitySound::PlayFatalitySound(MACEALITY_FLESH, ragdoll().audioSourceMain());
    // Whichever of the two carries the joint between the chest and the belly.
    for (RagdollPart* part : {&body0(), &body1()}) {
      for (Joint* joint : part->object().GetAll<Joint>()) {
        if (joint->Connected() != &body2().rigidbody()) joint->SetEnabled(false);
      }
    }
    Spawn(m_bloodPref, body0().Position());
    m_crabs->SetTrigger("tumble");
    Launch(MoveBack());
    Launch(SpawnBlood());
  }

  Sequence MoveBack() {
    for (const Ref<HookalityHook>& hook : m_hooks) hook->Get<Body>().SetKinematic(false);
    while (m_hooks[0]->Position().x > -OUT_OF_SIGHT_X) {
      for (const Ref<HookalityHook>& hook : m_hooks) hook->Get<Body>().AddImpulse({hook->Side() * CHAIN_IMPULSE, 0});
      co_await NextFrame();
    }
  }

  static Sequence SpawnBlood() {
    for (int frame = 0; frame < BLEEDING_FRAMES; ++frame) {
      for (int splash = 0; splash < SPLASHES_PER_FRAME; ++splash) {
        for (const RagdollPart* part : {&body0(), &body2()}) Bleed(part->Position(), Vec2(0.2f));
      }
      co_await NextFrame();
    }
  }

  // The left, then the right.
  std::array<Ref<HookalityHook>, 2> m_hooks;
  Ref<Animator> m_crabs;
  Template m_bloodPref;
};

}  // namespace

REGISTER_COMPONENT(Hookality);
REGISTER_COMPONENT(HookalityHook);

}  // namespace zorvath
